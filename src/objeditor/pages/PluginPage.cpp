#include "objeditor/pages/PluginPage.h"

#include "core/Reports.h"
#include "objects/hosting/PluginObject.h"
#include "objeditor/Boxes.h"
#include "objeditor/Dragging.h"
#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Widgets.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>

namespace orvandel {

namespace {

void fillChoices(QComboBox& list, std::string_view choices)
{
    constexpr std::size_t mostChoices = 51;
    const Fields fields = ParseData(choices);
    list.clear();
    for (std::size_t i = 0; i < std::min(fields.size(), mostChoices); ++i) {
        if (!fields[i].empty())
            list.addItem(toQString(fields[i]));
    }
    list.setCurrentIndex(-1);
}

/// The value of a check property is 0 clear, 1 checked or 2 grey.
constexpr Qt::CheckState checkStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};

int valueOf(Qt::CheckState state)
{
    return int(std::ranges::find(checkStates, state) - std::begin(checkStates));
}

/// Shows grey for the value 2, but a click or the space bar only goes between clear and checked, as on any
/// other check box: grey goes to checked, and is never chosen.
class ThreeStateCheck final : public QCheckBox {
public:
    ThreeStateCheck() { setTristate(true); }

private:
    void nextCheckState() override
    {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

} // namespace

PluginPage::PluginPage(Reports& reports)
    : QGroupBox("Properties/Functions")
    , m_reports(reports)
    , drpProps(named<QListWidget>("drpProps"))
    , m_editors(new QStackedWidget)
    , txtobjectTip(makeDescriptionBox("txtobjectTip"))
{
    setObjectName("FrmObjOCX");
    makeEditors();
    drpProps->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_editors->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    txtobjectTip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(drpProps, &QListWidget::currentRowChanged, this, &PluginPage::drpProps_Click);

    auto* layout = new QGridLayout(this);
    layout->addWidget(drpProps, 0, 0, 2, 1);
    layout->addWidget(m_editors, 0, 1);
    layout->addWidget(txtobjectTip, 1, 1);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);
}

void PluginPage::makeEditors()
{
    txtObjText = makeValueBox("txtObjText");
    chkObjCheck = named<ThreeStateCheck>("chkObjCheck");
    cboObjList = named<QComboBox>("cboObjList");
    cboObjList->setEditable(true);
    cboObjList->setCompleter(nullptr);
    cboObjListOnly = named<QComboBox>("cboObjListOnly");
    txtSpecialObj = makeValueBox("txtSpecialObj");

    auto* special = new QWidget;
    auto* row = new QHBoxLayout(special);
    row->setContentsMargins({});
    row->addWidget(txtSpecialObj);
    row->addWidget(makeCommand("cmdCallSpecial", "...", [this] { cmdCallSpecial_Click(); }));
    for (QWidget* editor : std::initializer_list<QWidget*>{new QWidget, txtObjText, chkObjCheck, cboObjList,
                                                           cboObjListOnly, special})
        m_editors->addWidget(editor);

    const auto sendsOnEntry = [this](QWidget* editor, const QLineEdit* box) {
        onEnter(editor, [this, box] { send(box->text()); });
        onLeaving(editor, [this, box] { send(box->text()); });
    };
    sendsOnEntry(txtObjText, txtObjText);
    sendsOnEntry(txtSpecialObj, txtSpecialObj);
    sendsOnEntry(cboObjList, cboObjList->lineEdit());
    for (QComboBox* list : {cboObjList, cboObjListOnly})
        connect(list, &QComboBox::textActivated, this, &PluginPage::send);
    connect(chkObjCheck, &QCheckBox::clicked, this,
            [this] { send(QString::number(valueOf(chkObjCheck->checkState()))); });

    acceptItems(txtObjText, std::not_fn(&PaletteItem::isName), [this](const PaletteItem& item) {
        txtObjText->setFocus();
        txtObjText->setText(toQString(item.text));
    });
}

std::shared_ptr<PluginObject> PluginPage::control() const
{
    return std::static_pointer_cast<PluginObject>(m_object.lock());
}

void PluginPage::load(const ObjectPointer& object)
{
    m_object = object;
    drpProps->clear();
    if (!object)
        return;
    m_reports.trap("frmObjSet Load_Object  ", [&] {
        for (const std::string& name : control()->propertyNames())
            drpProps->addItem(toQString(name));
    });
    drpProps->setCurrentRow(0);
}

void PluginPage::drpProps_Click()
{
    curPropName.clear();
    m_editors->setCurrentIndex(int(PropertyEditor::None));
    txtobjectTip->clear();
    const auto plugIn = control();
    if (!plugIn || !drpProps->currentItem())
        return;

    const std::string name = toBytes(drpProps->currentItem()->text());
    const auto step = [&](auto work) { m_reports.trap("frmobjset drpProps click  ", work); };
    step([&] { showEditor(*plugIn, name); });
    std::string tip;
    step([&] { tip = plugIn->call(&PluginControl::GetControlPropTip, name); });
    txtobjectTip->setPlainText(tip.empty() ? "No Tip Available" : toQString(tip));
    step([&] { hintRead.notify(plugIn->call(&PluginControl::GetSetString)); });
    step([&] { tipRead.notify(plugIn->call(&PluginControl::getControlTip)); });
}

// An editor whose value cannot be read is not shown: leaving it would send the last property's text.
void PluginPage::showEditor(const PluginObject& control, const std::string& name)
{
    const auto value = [&] { return control.call(&PluginControl::GetControlProp, name); };
    const auto choices = [&] { return control.call(&PluginControl::GetPropList, name); };

    const PropertyEditor type = control.call(&PluginControl::GetType, name);
    switch (type) {
    case PropertyEditor::Text:
        showText(txtObjText, value());
        break;
    case PropertyEditor::Check:
        // The box is shown, clear, before its value is read, so that a value it cannot show leaves nothing of
        // the property shown before it.
        chkObjCheck->setText(toCaption(name));
        chkObjCheck->setCheckState(Qt::Unchecked);
        m_editors->setCurrentIndex(int(type));
        curPropName = name;
        showCheck(value());
        return;
    case PropertyEditor::EditableList:
        fillChoices(*cboObjList, choices());
        cboObjList->setEditText(toQString(value()));
        break;
    case PropertyEditor::FixedList:
        fillChoices(*cboObjListOnly, choices());
        break;
    case PropertyEditor::Special:
        showText(txtSpecialObj, value());
        break;
    default:
        return;
    }
    m_editors->setCurrentIndex(int(type));
    curPropName = name;
}

void PluginPage::showCheck(std::string_view value)
{
    const std::optional<double> number = parseNumber(value);
    if (!number || !(*number >= 0 && *number < 3))
        throw Error(concat("Not a check state: ", value));
    chkObjCheck->setCheckState(checkStates[int(*number)]);
}

void PluginPage::cmdCallSpecial_Click()
{
    const auto plugIn = control();
    if (!plugIn)
        return;
    // The control's editor is a dialog, during which the page may move on.
    const std::string name = curPropName;
    m_reports.trap("frmobjset cmdcallspecial  ", [&] {
        const std::string value = plugIn->call(&PluginControl::EditSpecial, name);
        if (plugIn == control() && name == curPropName)
            showText(txtSpecialObj, value);
        if (plugIn->isInTable())
            plugIn->setProperty(name, value);
    });
}

void PluginPage::send(const QString& value)
{
    const auto plugIn = control();
    if (plugIn && !curPropName.empty())
        m_reports.attempt([&] { plugIn->setProperty(curPropName, toBytes(value)); });
}

} // namespace orvandel
