#include "platform/Widgets.h"

#include "platform/Text.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace orvandel {

namespace {

template <class Control>
Control* boundCheck(Control* control, Setting<bool>& setting)
{
    control->setCheckable(true);
    setting.watch(control, [control](bool on) { control->setChecked(on); });
    QObject::connect(control, &Control::toggled, control, [&setting](bool on) { setting = on; });
    return control;
}

} // namespace

QAction* bound(QAction* action, Setting<bool>& setting)
{
    return boundCheck(action, setting);
}

QAbstractButton* bound(QAbstractButton* button, Setting<bool>& setting)
{
    return boundCheck(button, setting);
}

QLineEdit* bound(QLineEdit* box, Setting<std::string>& setting)
{
    // Setting the text that the user has just typed would move the caret.
    setting.watch(box, [box](const std::string& text) {
        if (toBytes(box->text()) != text)
            box->setText(toQString(text));
    });
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [&setting](const QString& text) { setting = toBytes(text); });
    return box;
}

QComboBox* bound(QComboBox* editableList, Setting<std::string>& setting)
{
    editableList->setEditable(true);
    editableList->setInsertPolicy(QComboBox::NoInsert);
    editableList->setCompleter(nullptr);
    bound(editableList->lineEdit(), setting);
    return editableList;
}

} // namespace orvandel
