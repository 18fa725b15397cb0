#include "plugins/calcplot/FaceEditor.h"

#include "platform/Text.h"
#include "platform/Widgets.h"
#include "plugins/calcplot/Zembrit_obj.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace orvandel {

FaceEditor::FaceEditor(ScaledFace& face, Zembrit_obj& control)
    : m_face(face)
    , m_control(control)
{
}

bool FaceEditor::holds(const QWidget* element) const
{
    return std::ranges::count(m_elements, element) > 0;
}

bool FaceEditor::isSetBy(const QKeyEvent& key) const
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return holds(m_face.focusWidget());
    return QKeySequence(key.keyCombination()) == QKeySequence::mnemonic(m_setButton->text());
}

void FaceEditor::offerOperands(const std::vector<std::string>& operands)
{
    for (PickList* box : m_operands)
        box->offer(operands);
}

QLabel* FaceEditor::addLabel(const QString& name, const QString& caption, const QRect& design)
{
    return add(named<QLabel>(name, caption), design);
}

PickList* FaceEditor::addChoice(const QString& name, const QRect& design, const Entries& entries,
                                std::string_view text)
{
    PickList* box = add(named<PickList>(name, PickList::Entry::Picked), design);
    box->offer(entries);
    box->setText(text);
    return box;
}

PickList* FaceEditor::addBox(const QString& name, const QRect& design, const Entries& entries,
                             std::string_view text)
{
    PickList* box = add(named<PickList>(name, PickList::Entry::Typed), design);
    box->offer(entries);
    box->setText(text);
    return box;
}

PickList* FaceEditor::addOperand(const QString& name, const QRect& design, std::string_view text)
{
    return m_operands.emplace_back(addBox(name, design, formulaOperands(m_control), text));
}

void FaceEditor::addSetButton(const QString& name, const QString& caption, const QRect& design,
                              std::function<void()> set)
{
    m_setButton = add(named<QPushButton>(name, caption), design);
    // The window's menus have the same access keys, so the face takes them only while it has the focus.
    m_setButton->setShortcut({});
    QObject::connect(m_setButton, &QPushButton::clicked, m_setButton, std::move(set));
}

FaceEditor::Entries FaceEditor::numbered(std::string_view prefix, std::size_t count)
{
    Entries entries;
    for (std::size_t i = 0; i < count; ++i)
        entries.push_back(concat(prefix, std::to_string(i)));
    return entries;
}

std::vector<std::string> formulaOperands(const Zembrit_obj& control)
{
    std::vector<std::string> operands = {"AINVAL#", "FUNC#", "PASSED#"};
    for (const auto& formula : std::span(control.calculator.calcFormulas).first(Calculator::formulaCount)) {
        if (formula.hasOwnName())
            operands.push_back(formula.Name);
    }
    return operands;
}

} // namespace orvandel
