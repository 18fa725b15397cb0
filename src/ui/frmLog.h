#pragma once

#include "platform/ToolWindow.h"

class QGroupBox;

namespace orvandel {

class ImmediateLine;
class InputBuffer;
class InstructionTable;
class LineListView;
class Link;
class ObjectTable;
class Reports;
struct LogOptions;
struct Variables;

/// The program's console: the log list with its filters, and a line whose text goes to the interpreter or,
/// in terminal mode, to the device.
class frmLog final : public ToolWindow {
public:
    struct Needs {
        SettingsStore& store;
        Reports& reports;
        LogOptions& options;
        InputBuffer& rawdatain;
        Link& link;
        const Variables& variables;
        const ObjectTable& objTable;
    };

    frmLog(QWidget* parent, const Needs& needs);

    /// "DBUG" and "DUMP".
    void addInstructions(InstructionTable& table);
    /// Lists the macro variables and the values of the plot objects.
    void cmdVarDump_Click();

private:
    QGroupBox* makeControls();
    QLayout* makeFilters();
    QLayout* makeModesAndButtons();
    void run(const std::string& line);
    void showMode(bool isTerminal);
    void changeEvent(QEvent* event) override;

    const Needs m_needs;
    LineListView* m_lstLog;
    ImmediateLine* m_txtImmediate;
};

} // namespace orvandel
