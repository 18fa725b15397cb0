#pragma once

#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>

class QFormLayout;
class QPushButton;
class QVBoxLayout;

namespace orvandel {

/// A page of the configuration dialog: a column of groups, and the means of making their bound controls.
class OptionsPage : public QWidget {
protected:
    OptionsPage();

    QVBoxLayout& column() const { return *m_column; }
    /// Adds a titled group to the column; its parentWidget() is the frame.
    QFormLayout& addGroup(const QString& title, const QString& name = {});
    /// Ends the column with these buttons, at the bottom of the page.
    void addButtons(std::initializer_list<QPushButton*> buttons);

    static QLineEdit* textBox(const QString& name, Setting<std::string>& setting);
    static QCheckBox* checkBox(const QString& name, const QString& caption, Setting<bool>& setting);
    static QPushButton* button(const QString& name, const QString& caption, std::function<void()> click);
    static QWidget* note(const QString& text);
    /// Side by side; with `packed`, at the left.
    static QLayout* row(std::initializer_list<QWidget*> widgets, bool packed = false);

    /// One of a set of option buttons: it is selected while the setting has this value.
    template <class T>
    static QRadioButton* option(const QString& name, const QString& caption, Setting<T>& setting, T value)
    {
        auto* radio = named<QRadioButton>(name, caption);
        setting.watch(radio, [radio, value](const T& now) { radio->setChecked(now == value); });
        connect(radio, &QRadioButton::toggled, radio, [&setting, value](bool on) {
            if (on)
                setting = value;
        });
        return radio;
    }

    /// The frame is shown while the setting has this value.
    template <class T>
    static void showWhen(QWidget* frame, const Setting<T>& setting, T value)
    {
        setting.watch(frame, [frame, value](const T& now) { frame->setVisible(now == value); });
    }

private:
    QVBoxLayout* m_column;
};

} // namespace orvandel
