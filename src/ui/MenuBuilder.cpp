#include "ui/MenuBuilder.h"

#include "core/Reports.h"
#include "platform/Number.h"
#include "platform/Widgets.h"

#include <QActionGroup>
#include <QMenu>

namespace orvandel {

QString menuCaption(std::string_view value)
{
    constexpr std::size_t mostCharacters = 60;
    return toCaption(value.substr(0, mostCharacters)).replace('\t', ' ');
}

namespace {

bool isFunctionKey(const QKeySequence& key)
{
    return key[0].key() >= Qt::Key_F1 && key[0].key() <= Qt::Key_F12;
}

} // namespace

MenuBuilder::MenuBuilder(QMenu& menu, QWidget& window, Reports& reports)
    : m_menu(menu)
    , m_window(window)
    , m_reports(reports)
{
}

MenuBuilder MenuBuilder::submenu(const QString& name, const QString& caption) const
{
    QMenu* menu = m_menu.addMenu(caption);
    menu->setObjectName(name);
    return {*menu, m_window, m_reports};
}

void MenuBuilder::separator() const
{
    m_menu.addSeparator();
}

QAction* MenuBuilder::command(const QString& name, const QString& caption, const QKeySequence& key,
                              Click click) const
{
    auto* item = named<QAction>(name, caption, &m_menu);
    m_menu.addAction(item);
    if (!key.isEmpty()) {
        item->setShortcut(key);
        item->setAutoRepeat(false);
        if (isFunctionKey(key))
            item->setShortcutContext(Qt::ApplicationShortcut);
        m_window.addAction(item);
    }
    QObject::connect(item, &QAction::triggered, item, [&reports = m_reports, name, click = std::move(click)] {
        try {
            click();
        } catch (const std::exception& error) {
            reports.ErrTrap(concat("frmmain.", toBytes(name), "_Click"), error.what());
            reports.showStatus(error.what());
        }
    });
    return item;
}

QAction* MenuBuilder::toggle(const QString& name, const QString& caption, Setting<bool>& setting,
                             const QKeySequence& key, Click after) const
{
    return checkedCommand(name, caption, setting, key, [&setting, after = std::move(after)] {
        setting = !setting;
        if (after)
            after();
    });
}

QAction* MenuBuilder::checkedCommand(const QString& name, const QString& caption, const Setting<bool>& state,
                                     const QKeySequence& key, Click click) const
{
    return checkable(name, caption, key, std::move(click), state.changed, [&state] { return *state; });
}

QAction* MenuBuilder::checkable(const QString& name, const QString& caption, const QKeySequence& key,
                                Click click, const Signal<>& changed, std::function<bool()> isOn) const
{
    QAction* item = command(name, caption, key, std::move(click));
    const auto show = [item, isOn = std::move(isOn)] { item->setChecked(isOn()); };
    item->setCheckable(true);
    show();
    changed.connect(item, show);
    // Qt flips the mark on a click, whether or not the command then does as it was asked.
    QObject::connect(item, &QAction::triggered, item, show);
    return item;
}

QAction* MenuBuilder::asRadio(QAction* item)
{
    // The group only gives the item its round mark; it is the setting that unchecks the others.
    (new QActionGroup(item->parent()))->addAction(item);
    return item;
}

QAction* MenuBuilder::valueCommand(const QString& name, const QString& caption,
                                   const Setting<std::string>& value, Click click) const
{
    QAction* item = command(name, caption, {}, std::move(click));
    value.watch(item, [=](const std::string& text) { item->setText(caption.arg(menuCaption(text))); });
    return item;
}

QAction* MenuBuilder::valueCommand(const QString& name, const QString& caption, const Setting<double>& value,
                                   Click click) const
{
    QAction* item = command(name, caption, {}, std::move(click));
    value.watch(item, [=](double number) { item->setText(caption.arg(menuCaption(numberText(number)))); });
    return item;
}

} // namespace orvandel
