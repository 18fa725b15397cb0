#pragma once

#include "objects/TypePlotObj.h"
#include "objeditor/ObjectEditorNeeds.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orvandel {

class FieldGrid;
class FontRow;
class PluginPage;
struct KindField;

/// The page of one plot object. It is only ever applied to the object that it was loaded from.
class ObjectPage final : public QWidget {
public:
    explicit ObjectPage(const ObjectEditorNeeds& needs);

    /// Null when there is none, or once it has been deleted.
    ObjectPointer object() const { return m_object.lock(); }
    /// Edits that have not been applied are dropped.
    void load(const ObjectPointer& object);
    void loadPosition();
    void applyPendingEdits();
    void focusName();

    /// The user has deleted the object.
    Signal<> deleted;

private:
    QWidget* makeCodeFrame();
    void connectBoxes();
    void arrangeFor(const TypePlotObj& object);
    void fill(TypePlotObj& object);
    void fillRow(TypePlotObj& object, const KindField& field);

    void OK_Click();
    void autoSet();
    void applyTo(TypePlotObj& object);
    void applyRows(TypePlotObj& object, const std::vector<KindField>& fields);
    void complain(const std::string& about);

    void addListItem(const std::string& item);
    void cmdClrList_Click();
    void cmdDel_Click();

    const ObjectEditorNeeds& m_needs;
    ObjectHandle m_object;
    bool editsPending = false;
    bool m_isComplaining = false;

    FieldGrid* m_grid;
    FontRow* m_font;
    PluginPage* FrmObjOCX;
    QPushButton* cmdClrList;
    QLineEdit* txtTT;
    QLabel* lblUpdate;
    QLineEdit* txtObjUpdate;
    QLabel* Label1;
    QPlainTextEdit* txtObjCode;
    QCheckBox* chkVisible;
    QCheckBox* chkAutoSet;
};

} // namespace orvandel
