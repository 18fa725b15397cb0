#include "objeditor/pages/FieldGrid.h"

#include "core/Reports.h"
#include "objects/PlotObjects.h"
#include "objeditor/Boxes.h"
#include "objeditor/Dragging.h"
#include "objeditor/PictureBox.h"
#include "objeditor/palettes/MediaBrowser.h"
#include "platform/Number.h"
#include "platform/Tint.h"
#include "platform/Widgets.h"

namespace orvandel {

namespace {

using Look = KindField::Look;

/// The name takes a line, the position and size two more.
constexpr int firstKindPlace = 6;

class MouseCheck final : public QCheckBox {
public:
    MouseCheck(const QString& caption, std::function<void()> released)
        : QCheckBox(caption)
        , m_released(std::move(released))
    {
    }

private:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QCheckBox::mouseReleaseEvent(event);
        m_released();
    }

    std::function<void()> m_released;
};

} // namespace

QCheckBox* makeMouseCheck(const QString& name, const QString& caption, std::function<void()> released)
{
    return named<MouseCheck>(name, caption, std::move(released));
}

FieldGrid::FieldGrid(const ObjectEditorNeeds& needs)
    : txtObjName(makeValueBox("txtObjName"))
    , m_needs(needs)
    , m_layout(new QGridLayout(this))
    , m_lastPlaced(txtObjName)
{
    m_layout->setContentsMargins({});
    for (const int column : {0, 2}) {
        m_layout->setColumnMinimumWidth(column, promptWidth(*this));
        m_layout->setColumnStretch(column + 1, 1);
    }
    m_layout->addWidget(named<QLabel>("Label3", "Name:"), 0, 0, Qt::AlignRight);
    m_layout->addWidget(txtObjName, 0, 1, 1, 3);
    connect(txtObjName, &QLineEdit::textEdited, this, [this] { typed.notify(); });
    m_place = 2;

    for (std::size_t row = 0; row < boxCount; ++row)
        makeRow(row);
    makePictureBox(4, "picImgU");
    makePictureBox(6, "picImgD");
    for (const auto& [row, name] : {std::pair{gridRow, "chkGrid"}, {refreshesRow, "chkReset"}}) {
        m_checks[row] = makeMouseCheck(name, {}, [this] { edited.notify(); });
        m_checks[row]->setParent(this);
    }

    for (const KindField& field : geometryFields()) {
        place(field);
        QLineEdit* box = m_rows[field.row].txtObj;
        box->setToolTip(QString("Use direction arrow keys to %1 object. Hold SHIFT for small change")
                            .arg(field.row < 2 ? "position" : "resize"));
        filterEvents(box, [this, row = field.row](QEvent& event) {
            if (event.type() == QEvent::KeyPress)
                nudge(row, static_cast<QKeyEvent&>(event));
            return false;
        });
    }
}

void FieldGrid::makeRow(std::size_t row)
{
    QLineEdit* box = makeValueBox(QString("txtObj%1").arg(row));
    box->setParent(this);
    m_rows[row] = {named<QLabel>(QString("lblObj%1").arg(row), this), box,
                   box->addAction(QIcon(), QLineEdit::TrailingPosition)};

    connect(box, &QLineEdit::textEdited, this, [this] { typed.notify(); });
    connect(box, &QLineEdit::textChanged, this, [this, row] { showSwatch(m_rows[row]); });
    onEnter(box, [this, row] { finishEntry(row, confirmed); });
    onLeaving(box, [this, row] { finishEntry(row, edited); });
    acceptItems(
        box, [](const PaletteItem&) { return true; },
        [this, row](const PaletteItem& item) {
            setText(row, item.isName() ? concat(text(row), '(', item.text, ')') : item.text);
            edited.notify();
        });
}

void FieldGrid::makePictureBox(std::size_t row, const QString& name)
{
    auto* box = m_pictures[row] = new PictureBox(name, "Drop a file from Media");
    box->setParent(this);
    acceptItems(
        box, [](const PaletteItem& item) { return item.source == PaletteItem::Source::File; },
        [this, row](const PaletteItem& item) {
            try {
                m_needs.objects.media.load(item.text);
            } catch (const Error&) {
                return m_needs.reports.ErrLog("Invalid picture source");
            }
            setText(row, mediaName(m_needs.folder, item.text));
            edited.notify();
        });
}

void FieldGrid::arrange(const std::vector<KindField>& fields)
{
    // Hiding a row would take the focus from it, even if it came straight back.
    if (std::exchange(m_arranged, &fields) == &fields)
        return;

    const auto remove = [this](QWidget* widget) {
        widget->hide();
        m_layout->removeWidget(widget);
    };
    for (Row& row : std::span(m_rows).subspan(firstKindRow)) {
        remove(row.lblObj);
        remove(row.txtObj);
        row.look = Look::Number;
    }
    for (const auto& [row, box] : m_pictures)
        remove(box);
    for (const auto& [row, box] : m_checks)
        remove(box);

    m_place = firstKindPlace;
    m_lastPlaced = m_rows[firstKindRow - 1].txtObj;
    for (const KindField& field : fields)
        place(field);
}

void FieldGrid::place(const KindField& field)
{
    const bool isWide = field.look == Look::Text || field.look == Look::ListAdd;
    if (isWide || field.row == gridRow)
        m_place += m_place % 2;
    const int line = m_place / 2;
    const int column = m_place % 2 * 2;
    m_place += isWide ? 2 : 1;

    QWidget* editor = nullptr;
    if (field.look == Look::Check) {
        m_checks[field.row]->setText(toQString(field.prompt));
        editor = m_checks[field.row];
    } else {
        Row& row = m_rows[field.row];
        row.look = field.look;
        row.lblObj->setText(toQString(field.prompt));
        row.lblObj->show();
        m_layout->addWidget(row.lblObj, line, column, Qt::AlignRight);
        showSwatch(row);
        editor = field.look == Look::Picture ? static_cast<QWidget*>(m_pictures[field.row]) : row.txtObj;
    }
    editor->setAccessibleName(toQString(field.prompt));
    editor->show();
    m_layout->addWidget(editor, line, column + 1, 1, isWide ? 3 : 1);
    if (field.look != Look::Picture)
        setTabOrder(std::exchange(m_lastPlaced, editor), editor);
}

std::string FieldGrid::text(std::size_t row) const
{
    if (row >= boxCount)
        return m_checks.at(row)->isChecked() ? "1" : "0";
    return textOf(m_rows[row].txtObj);
}

void FieldGrid::setText(std::size_t row, std::string_view text)
{
    if (row >= boxCount)
        return m_checks.at(row)->setChecked(typedNumber(text) == 1);
    showText(m_rows[row].txtObj, text);
    if (m_rows[row].look != Look::Picture)
        return;

    QImage picture;
    if (!text.empty())
        m_needs.reports.trap("frmObjSet Load_Object  ", [&] { picture = m_needs.objects.media.load(text); });
    m_pictures[row]->setPicture(picture);
    m_pictures[row]->setToolTip(text.empty() ? QString() : toToolTip(text));
}

void FieldGrid::clearPictures()
{
    for (const auto& [row, box] : m_pictures) {
        if (m_rows[row].look == Look::Picture)
            setText(row, {});
    }
}

void FieldGrid::markFault(std::optional<std::size_t> faulty)
{
    for (const Row& row : m_rows)
        row.txtObj->setPalette({});
    txtObjName->setPalette({});
    const QColor faultColour(255, 214, 214);
    if (faulty == nameRow)
        tint(*txtObjName, faultColour);
    else if (faulty && *faulty < boxCount)
        tint(*m_rows[*faulty].txtObj, faultColour);
}

void FieldGrid::finishEntry(std::size_t row, const Signal<>& otherwise)
{
    if (m_rows[row].look != Look::ListAdd)
        return otherwise.notify();
    const std::string item = text(row);
    setText(row, {});
    itemEntered.notify(item);
}

void FieldGrid::nudge(std::size_t row, const QKeyEvent& key)
{
    // The key chooses between the two boxes of a line. Up raises an object, but makes it less tall.
    const std::size_t across = row - row % 2;
    const double up = across == 0 ? 1 : -1;
    const std::map<int, std::pair<std::size_t, double>> moves = {
        {Qt::Key_Left, {across, -1}},
        {Qt::Key_Right, {across, 1}},
        {Qt::Key_Up, {across + 1, up}},
        {Qt::Key_Down, {across + 1, -up}},
    };
    const auto move = moves.find(key.key());
    if (move == moves.end())
        return;
    const auto [changed, sign] = move->second;
    const double step = (key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier ? 0.1 : 1;
    const auto number = parseNumber(text(changed));
    if (!number)
        return;
    // Rounded to millionths, so that no remainder of binary fractions shows near 0.
    const double moved = std::abs(*number) < 1e6 ? std::round((*number + sign * step) * 1e6) / 1e6 : *number;
    setText(changed, numberText(moved + 0.0));
    confirmed.notify();
}

void FieldGrid::showSwatch(Row& row)
{
    const double index = typedNumber(textOf(row.txtObj));
    const bool isColour =
        row.look == Look::Colour && !row.txtObj->text().isEmpty() && index >= 0 && index <= 15;
    row.swatch->setVisible(isColour);
    if (!isColour)
        return;
    QPixmap swatch(32, 32);
    swatch.fill(Qt::gray);
    QPainter(&swatch).fillRect(2, 2, 28, 28, toQColor(QBColor(index)));
    row.swatch->setIcon(swatch);
}

} // namespace orvandel
