#pragma once

#include "objects/TypePlotObj.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QStackedWidget;

namespace orvandel {

class PluginObject;
class Reports;

/// `FrmObjOCX`: the properties of a plug-in control, one at a time, each in the editor that the control asks
/// for. A value goes to the control as soon as it is entered.
class PluginPage final : public QGroupBox {
public:
    explicit PluginPage(Reports& reports);

    /// A plug-in object, or null.
    void load(const ObjectPointer& object);

    /// The control's hint on its update text, and its tool tip: both are read with every property.
    Signal<const std::string&> hintRead;
    Signal<const std::string&> tipRead;

private:
    void makeEditors();
    void drpProps_Click();
    void showEditor(const PluginObject& control, const std::string& name);
    /// Fails for a value that is no check state, leaving the box clear.
    void showCheck(std::string_view value);
    void cmdCallSpecial_Click();
    void send(const QString& value);
    std::shared_ptr<PluginObject> control() const;

    Reports& m_reports;
    ObjectHandle m_object;
    /// Empty while no editor is shown.
    std::string curPropName;

    QListWidget* drpProps;
    /// In the order of PropertyEditor.
    QStackedWidget* m_editors;
    QLineEdit* txtObjText;
    QCheckBox* chkObjCheck;
    QComboBox* cboObjList;
    QComboBox* cboObjListOnly;
    QLineEdit* txtSpecialObj;
    QPlainTextEdit* txtobjectTip;
};

} // namespace orvandel
