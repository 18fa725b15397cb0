#pragma once

#include "plugins/calcplot/PickList.h"
#include "plugins/kit/ScaledFace.h"

class QLabel;
class QPushButton;

namespace orvandel {

class Zembrit_obj;

/// The base of the face's two editors. What is typed into an editor lives in its boxes until its "Set" button
/// hands it to the control as a property.
class FaceEditor {
public:
    FaceEditor(const FaceEditor&) = delete;
    FaceEditor& operator=(const FaceEditor&) = delete;

    QPushButton& setButton() const { return *m_setButton; }
    bool holds(const QWidget* element) const;
    /// The button's access key, or Enter in one of this editor's boxes.
    bool isSetBy(const QKeyEvent& key) const;
    /// Fills the lists of the boxes that take an operand.
    void offerOperands(const std::vector<std::string>& operands);

protected:
    using Entries = std::vector<std::string>;

    FaceEditor(ScaledFace& face, Zembrit_obj& control);
    ~FaceEditor() = default;

    template <class Element>
    Element* add(Element* element, const QRect& design)
    {
        m_elements.push_back(element);
        return m_face.place(element, design);
    }
    QLabel* addLabel(const QString& name, const QString& caption, const QRect& design);
    PickList* addChoice(const QString& name, const QRect& design, const Entries& entries,
                        std::string_view text);
    PickList* addBox(const QString& name, const QRect& design, const Entries& entries = {},
                     std::string_view text = {});
    PickList* addOperand(const QString& name, const QRect& design, std::string_view text = {});
    void addSetButton(const QString& name, const QString& caption, const QRect& design,
                      std::function<void()> set);

    /// `prefix` followed by each number below `count`.
    static Entries numbered(std::string_view prefix, std::size_t count);

    ScaledFace& m_face;
    Zembrit_obj& m_control;

private:
    std::vector<QWidget*> m_elements;
    std::vector<PickList*> m_operands;
    QPushButton* m_setButton = nullptr;
};

/// The placeholders, in which the user types a number for the "#", and the formulas that the user has named.
std::vector<std::string> formulaOperands(const Zembrit_obj& control);

} // namespace orvandel
