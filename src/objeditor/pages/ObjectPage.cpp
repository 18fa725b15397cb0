#include "objeditor/pages/ObjectPage.h"

#include "core/Reports.h"
#include "core/Variables.h"
#include "objects/PlotObjects.h"
#include "objects/kinds/ImageObject.h"
#include "objects/kinds/ListObject.h"
#include "objeditor/Boxes.h"
#include "objeditor/Dragging.h"
#include "objeditor/pages/FieldGrid.h"
#include "objeditor/pages/FontRow.h"
#include "objeditor/pages/PluginPage.h"
#include "platform/OneByteText.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Widgets.h"

#include <QPlainTextEdit>

namespace orvandel {

ObjectPage::ObjectPage(const ObjectEditorNeeds& needs)
    : m_needs(needs)
    , m_grid(new FieldGrid(needs))
    , m_font(new FontRow)
    , FrmObjOCX(new PluginPage(needs.reports))
    , cmdClrList(makeCommand("cmdClrList", "Clear", [this] { cmdClrList_Click(); }))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, fontMetrics().height() / 3, 0, 0);
    layout->addWidget(m_grid);
    layout->addWidget(cmdClrList, 0, Qt::AlignRight);
    layout->addWidget(m_font);
    layout->addWidget(FrmObjOCX, 1);
    layout->addWidget(makeCodeFrame(), 1);
    connectBoxes();
}

QWidget* ObjectPage::makeCodeFrame()
{
    txtTT = makeValueBox("txtTT");
    lblUpdate = named<QLabel>("lblUpdate", ".Set update:");
    lblUpdate->setTextFormat(Qt::PlainText);
    lblUpdate->setWordWrap(true);
    txtObjUpdate = holdingOneByteText(named<QLineEdit>("txtObjUpdate"));
    txtObjUpdate->setMaxLength(txtTT->maxLength());
    txtObjUpdate->setToolTip("Update value for object");
    Label1 = named<QLabel>("Label1", "Event Code:");
    txtObjCode = makeCodeBox("txtObjCode");
    chkVisible = makeMouseCheck("chkVisible", "Visible", [this] { autoSet(); });
    chkAutoSet = named<QCheckBox>("chkAutoSet", "Auto Set");
    chkAutoSet->setChecked(true);

    auto* lblTip = new QLabel("Text Tip:");
    lblTip->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTip->setMinimumWidth(promptWidth(*this));
    auto* tip = new QHBoxLayout;
    tip->addWidget(lblTip);
    tip->addWidget(txtTT);

    auto* frmCode = named<QWidget>("frmCode");
    auto* layout = new QVBoxLayout(frmCode);
    layout->setContentsMargins({});
    layout->addLayout(tip);
    layout->addWidget(lblUpdate);
    layout->addWidget(txtObjUpdate);
    layout->addWidget(Label1);
    layout->addWidget(txtObjCode, 1);
    layout->addStretch();

    auto* commands = new QHBoxLayout;
    layout->addLayout(commands);
    commands->addWidget(chkVisible);
    commands->addWidget(makeCommand("cmdDel", "Delete", [this] { cmdDel_Click(); }));
    commands->addStretch();
    commands->addWidget(chkAutoSet);
    commands->addWidget(makeCommand("cmdOK", "Set", [this] { OK_Click(); }));
    return frmCode;
}

void ObjectPage::connectBoxes()
{
    const auto markPending = [this] { editsPending = true; };
    m_grid->typed.connect(markPending);
    connect(txtTT, &QLineEdit::textEdited, this, markPending);
    connect(txtObjCode, &QPlainTextEdit::textChanged, this, markPending);

    m_grid->confirmed.connect([this] { OK_Click(); });
    m_grid->edited.connect([this] { autoSet(); });
    m_grid->itemEntered.connect([this](const std::string& item) { addListItem(item); });
    m_font->chosen.connect([this] { autoSet(); });
    for (QWidget* box : std::initializer_list<QWidget*>{txtTT, txtObjUpdate, txtObjCode})
        onLeaving(box, [this] { autoSet(); });

    const auto takeName = [this] {
        if (editsPending || chkAutoSet->isChecked())
            OK_Click();
    };
    onLeaving(m_grid->txtObjName, takeName);
    onEnter(m_grid->txtObjName, takeName);

    acceptItems(txtObjUpdate, &PaletteItem::isName, [this](const PaletteItem& item) {
        txtObjUpdate->setFocus();
        txtObjUpdate->setText(txtObjUpdate->text() + toQString(item.notation()));
    });
    FrmObjOCX->hintRead.connect([this](const std::string& hint) { lblUpdate->setText(toQString(hint)); });
    FrmObjOCX->tipRead.connect([this](const std::string& tip) { showText(txtTT, tip); });
}

void ObjectPage::load(const ObjectPointer& object)
{
    // A box that loses the focus on the way finds no object to write to.
    m_object = {};
    m_grid->markFault({});
    FrmObjOCX->load(nullptr);
    if (object)
        fill(*object);
    if (object && object->kind() == ObjectKind::PlugIn)
        FrmObjOCX->load(object);
    m_object = object;
    editsPending = false;
}

void ObjectPage::fill(TypePlotObj& object)
{
    const KindFields& kind = fieldsOf(object.kind());
    arrangeFor(object);
    for (const auto* fields : {&geometryFields(), &kind.fields}) {
        for (const KindField& field : *fields)
            fillRow(object, field);
    }

    const auto withPath = [&](const std::string& text) {
        return replaceAll(text, "(PATH)", folderOf(m_needs.macroFiles.currentFile));
    };
    showText(m_grid->txtObjName, object.Name());
    showText(txtTT, object.ToolTipText);
    showText(txtObjUpdate, withPath(object.Update));
    showCode(txtObjCode, withPath(object.Code));
    lblUpdate->setText(toQString(kind.hint));
    chkVisible->setChecked(object.Visible);
    m_font->load(object.font);
}

void ObjectPage::arrangeFor(const TypePlotObj& object)
{
    // Half-way, the parts of two kinds are shown together, which must not stretch the window.
    layout()->setEnabled(false);
    const KindFields& kind = fieldsOf(object.kind());
    m_font->setVisible(kind.hasFont);
    Label1->setVisible(kind.hasCodePrompt);
    txtObjCode->setVisible(kind.hasCode);
    FrmObjOCX->setVisible(object.kind() == ObjectKind::PlugIn);
    cmdClrList->setVisible(dynamic_cast<const ListObject*>(&object) ||
                           dynamic_cast<const ImageObject*>(&object));
    m_grid->arrange(kind.fields);
    layout()->setEnabled(true);
    layout()->invalidate();
}

void ObjectPage::fillRow(TypePlotObj& object, const KindField& field)
{
    m_grid->setText(field.row, field.load(object));
}

void ObjectPage::loadPosition()
{
    if (const ObjectPointer moved = object()) {
        for (const KindField& field : std::span(geometryFields()).first(2))
            fillRow(*moved, field);
    }
}

void ObjectPage::focusName()
{
    if (!object())
        return;
    m_grid->txtObjName->setFocus();
    m_grid->txtObjName->selectAll();
}

void ObjectPage::applyPendingEdits()
{
    if (editsPending)
        OK_Click();
}

void ObjectPage::autoSet()
{
    if (chkAutoSet->isChecked())
        OK_Click();
}

void ObjectPage::OK_Click()
{
    const ObjectPointer target = object();
    if (!target)
        return;
    editsPending = false;
    m_grid->markFault({});
    target->refresh();
    try {
        applyTo(*target);
    } catch (const Error& error) {
        complain(error.what());
    }
}

void ObjectPage::applyTo(TypePlotObj& object)
{
    const KindFields& kind = fieldsOf(object.kind());
    if (kind.conflict) {
        if (auto conflict = kind.conflict([this](std::size_t row) { return m_grid->text(row); })) {
            m_grid->markFault(conflict->row);
            throw Error(conflict->reason);
        }
    }
    applyRows(object, geometryFields());
    object.setTip(textOf(txtTT));
    object.Visible = chkVisible->isChecked();
    object.Code = trim(codeOf(txtObjCode));
    object.Update = textOf(txtObjUpdate);
    const std::string name = textOf(m_grid->txtObjName);
    // An instruction names its object up to the first "." or "=", so a file could not bring this one back.
    if (name.find_first_of(".=") != std::string::npos) {
        m_grid->markFault(FieldGrid::nameRow);
        throw Error(concat("The name \"", name, "\" holds a \".\" or a \"=\"."));
    }
    m_needs.objects.objTable.rename(object, name);

    applyRows(object, kind.fields);
    if (kind.hasFont)
        m_font->applyTo(object.font);
    if (kind.finish)
        kind.finish(object, m_needs.objects);
    object.placed();
}

void ObjectPage::applyRows(TypePlotObj& object, const std::vector<KindField>& fields)
{
    for (const KindField& field : fields) {
        const std::string text = m_grid->text(field.row);
        try {
            if (field.apply)
                field.apply(object, text);
        } catch (const Error&) {
            m_grid->markFault(field.row);
            throw Error(concat(field.prompt, " \"", text, "\" cannot be used."));
        }
    }
}

void ObjectPage::complain(const std::string& about)
{
    // The box waits until the focus has settled. Taking the focus, it may apply the page once more.
    if (std::exchange(m_isComplaining, true))
        return;
    QTimer::singleShot(0, this, [this, about] {
        m_needs.prompts.show({.text = "An error occurred. Please check setting",
                              .detail = about,
                              .icon = MessageBox::Icon::Warning});
        m_isComplaining = false;
    });
}

void ObjectPage::addListItem(const std::string& item)
{
    const auto list = std::dynamic_pointer_cast<ListObject>(object());
    if (!list)
        return;
    list->refresh();
    m_needs.reports.trap("frmObjSet txtObj_lostfocus  ", [&] {
        if (!item.empty())
            list->AddItem(item);
        list->select(double(list->items().size()) - 1);
    });
}

void ObjectPage::cmdClrList_Click()
{
    if (const auto list = std::dynamic_pointer_cast<ListObject>(object())) {
        list->Clear();
        list->refresh();
    } else {
        m_grid->clearPictures();
        autoSet();
    }
}

void ObjectPage::cmdDel_Click()
{
    // The device goes on while the question is open, and may delete the object or change the page.
    const ObjectHandle listed = m_object;
    if (!m_needs.prompts.ask("Delete listed object?"))
        return;
    if (const ObjectPointer doomed = listed.lock()) {
        m_needs.objects.objTable.remove(*doomed);
        deleted.notify();
    }
}

} // namespace orvandel
