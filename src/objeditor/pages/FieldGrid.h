#pragma once

#include "objeditor/ObjectEditorNeeds.h"
#include "objeditor/pages/KindFields.h"
#include "platform/Signal.h"

#include <QWidget>

#include <array>
#include <map>
#include <optional>

class QCheckBox;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace orvandel {

class PictureBox;

/// The name, the position and size, and the fields of one kind, two to a line. It holds texts and tells what
/// the user does with them; the page moves them to and from the object.
class FieldGrid final : public QWidget {
public:
    explicit FieldGrid(const ObjectEditorNeeds& needs);

    /// Shows the rows of these fields, and hides those of other kinds.
    void arrange(const std::vector<KindField>& fields);
    std::string text(std::size_t row) const;
    void setText(std::size_t row, std::string_view text);
    void clearPictures();
    /// Tints the box whose text could not be applied, and no other.
    void markFault(std::optional<std::size_t> faulty);

    /// Stands for the name box where a row is asked for.
    static constexpr std::size_t nameRow = refreshesRow + 1;

    QLineEdit* const txtObjName;

    Signal<> typed;
    /// A box was left, something was dropped on it, or a check box was clicked.
    Signal<> edited;
    /// Enter or an arrow key asks for the page to be applied.
    Signal<> confirmed;
    /// The "List Add:" box was left or got Enter, and is empty again.
    Signal<const std::string&> itemEntered;

private:
    struct Row {
        QLabel* lblObj;
        QLineEdit* txtObj;
        QAction* swatch;
        KindField::Look look = KindField::Look::Number;
    };

    void makeRow(std::size_t row);
    void makePictureBox(std::size_t row, const QString& name);
    void place(const KindField& field);
    void finishEntry(std::size_t row, const Signal<>& otherwise);
    void nudge(std::size_t row, const QKeyEvent& key);
    void showSwatch(Row& row);

    const ObjectEditorNeeds& m_needs;
    QGridLayout* m_layout;
    std::array<Row, boxCount> m_rows;
    std::map<std::size_t, PictureBox*> m_pictures;
    std::map<std::size_t, QCheckBox*> m_checks;
    const std::vector<KindField>* m_arranged = nullptr;
    /// The next free place, counted along the lines.
    int m_place = 0;
    QWidget* m_lastPlaced;
};

/// A check box that calls `released` after a click with the mouse, but not after the space bar.
QCheckBox* makeMouseCheck(const QString& name, const QString& caption, std::function<void()> released);

} // namespace orvandel
