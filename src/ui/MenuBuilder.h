#pragma once

#include "platform/Setting.h"
#include "platform/Text.h"

#include <QAction>
#include <QKeySequence>

#include <functional>

class QMenu;

namespace orvandel {

class Reports;

/// A value that the device can set, as the caption of a menu item: it must not make a menu wider than the
/// screen, nor read as a shortcut.
QString menuCaption(std::string_view value);

/// Fills one menu of a window with named items that are bound to settings. An item's shortcut works even
/// while its menu is hidden, and a function key even from the windows that float over it. A failing item is
/// reported instead of reaching the event loop.
class MenuBuilder {
public:
    using Click = std::function<void()>;

    MenuBuilder(QMenu& menu, QWidget& window, Reports& reports);

    MenuBuilder submenu(const QString& name, const QString& caption) const;
    void separator() const;

    QAction* command(const QString& name, const QString& caption, const QKeySequence& key, Click click) const;

    /// A click flips the setting, and then runs `after`.
    QAction* toggle(const QString& name, const QString& caption, Setting<bool>& setting,
                    const QKeySequence& key = {}, Click after = {}) const;

    /// The check mark shows `state`, which `click` may change or leave.
    QAction* checkedCommand(const QString& name, const QString& caption, const Setting<bool>& state,
                            const QKeySequence& key, Click click) const;

    /// One of several items, checked while the setting has `value`. A click runs `choose`, or else assigns
    /// the value.
    template <class T>
    QAction* choice(const QString& name, const QString& caption, Setting<T>& setting, T value,
                    const QKeySequence& key = {}, Click choose = {}) const
    {
        if (!choose)
            choose = [&setting, value] { setting = value; };
        const auto isChosen = [&setting, value] { return *setting == value; };
        return asRadio(checkable(name, caption, key, std::move(choose), setting.changed, isChosen));
    }

    /// The general form: the check mark shows `isOn`, which is asked again whenever `changed` is notified.
    QAction* checkable(const QString& name, const QString& caption, const QKeySequence& key, Click click,
                       const Signal<>& changed, std::function<bool()> isOn) const;
    static QAction* asRadio(QAction* item);

    /// A command whose caption shows a setting in place of its "%1".
    QAction* valueCommand(const QString& name, const QString& caption, const Setting<std::string>& value,
                          Click click) const;
    QAction* valueCommand(const QString& name, const QString& caption, const Setting<double>& value,
                          Click click) const;

private:
    QMenu& m_menu;
    QWidget& m_window;
    Reports& m_reports;
};

} // namespace orvandel
