#include "objeditor/Boxes.h"

#include "platform/OneByteText.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QFontDatabase>
#include <QMetaProperty>
#include <QPlainTextEdit>

namespace orvandel {

namespace {

class EventHook final : public QObject {
public:
    EventHook(QWidget* widget, std::function<bool(QEvent&)> filter)
        : QObject(widget)
        , m_filter(std::move(filter))
    {
        widget->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override { return m_filter(*event); }

    std::function<bool(QEvent&)> m_filter;
};

/// A box of several lines that asks for no more than a few of them, and takes what room is left. Its height
/// counts, unlike that of a box whose height is ignored, and so a page that wraps a label around its width
/// still leaves room for it.
class CompactBox final : public OneByteTextEdit {
public:
    explicit CompactBox(int lines)
        : m_lines(lines)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        holdLines();
    }

    QSize sizeHint() const override { return {OneByteTextEdit::sizeHint().width(), minimumHeight()}; }

private:
    void changeEvent(QEvent* event) override
    {
        OneByteTextEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            holdLines();
    }

    void holdLines() { setMinimumHeight(m_lines * fontMetrics().height()); }

    int m_lines;
};

QVariant contentOf(const QWidget* box)
{
    return box->metaObject()->userProperty().read(box);
}

} // namespace

void filterEvents(QWidget* widget, std::function<bool(QEvent&)> filter)
{
    new EventHook(widget, std::move(filter));
}

void onLeaving(QWidget* box, std::function<void()> act)
{
    filterEvents(box, [box, act = std::move(act), found = QVariant()](QEvent& event) mutable {
        if (event.type() != QEvent::FocusIn && event.type() != QEvent::FocusOut)
            return false;
        const auto& focus = static_cast<QFocusEvent&>(event);
        if (focus.reason() == Qt::PopupFocusReason)
            return false;
        if (focus.gotFocus())
            found = contentOf(box);
        else if (focus.reason() != Qt::ActiveWindowFocusReason || contentOf(box) != found)
            act();
        return false;
    });
}

void onEnter(QWidget* box, std::function<void()> act)
{
    filterEvents(box, [act = std::move(act)](QEvent& event) {
        const int key = event.type() == QEvent::KeyPress ? static_cast<QKeyEvent&>(event).key() : 0;
        const bool isEnter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (isEnter)
            act();
        return isEnter;
    });
}

QLineEdit* makeValueBox(const QString& name)
{
    auto* box = holdingOneByteText(named<QLineEdit>(name));
    // What a box cut off would be lost when the page is applied.
    box->setMaxLength(std::numeric_limits<int>::max() / 2);
    filterEvents(box, [box, clickedInto = false](QEvent& event) mutable {
        if (event.type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
            clickedInto = reason == Qt::MouseFocusReason;
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                box->selectAll();
        }
        // The press that brought the focus would undo the selection.
        return event.type() == QEvent::MouseButtonPress && std::exchange(clickedInto, false);
    });
    return box;
}

QLineEdit* makeNumberBox(const QString& name)
{
    QLineEdit* box = makeValueBox(name);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("-00000.00"));
    return box;
}

QPlainTextEdit* makeCodeBox(const QString& name)
{
    auto* box = named<CompactBox>(name, 4);
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setTabChangesFocus(true);
    box->setPlaceholderText("One instruction on each line");
    return box;
}

QPlainTextEdit* makeDescriptionBox(const QString& name)
{
    auto* box = named<CompactBox>(name, 5);
    box->setReadOnly(true);
    box->viewport()->setAutoFillBackground(false);
    return box;
}

QPushButton* makeCommand(const QString& name, const QString& caption, std::function<void()> act)
{
    auto* button = named<QPushButton>(name, caption);
    if (caption == "...")
        button->setFixedWidth(2 * button->fontMetrics().height());
    QObject::connect(button, &QPushButton::clicked, button, [act = std::move(act)] { act(); });
    return button;
}

QLabel* makeAdvice(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

int promptWidth(const QWidget& page)
{
    return page.fontMetrics().horizontalAdvance("Border (0/1): ");
}

std::string textOf(const QLineEdit* box)
{
    return toBytes(box->text());
}

void showText(QLineEdit* box, std::string_view text)
{
    box->setText(toQString(text));
    box->setCursorPosition(0);
}

std::string codeOf(const QPlainTextEdit* box)
{
    return replaceAll(toBytes(box->toPlainText()), "\n", "(ER)");
}

void showCode(QPlainTextEdit* box, std::string_view code)
{
    box->setPlainText(toQString(replaceAll(code, "(ER)", "\n")));
}

} // namespace orvandel
