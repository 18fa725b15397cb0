#pragma once

#include "platform/ToolWindow.h"

namespace orvandel {

class InstructionTable;
class LineList;

/// Lists the messages that the device has sent.
class frmMsgs final : public ToolWindow {
public:
    frmMsgs(QWidget* parent, LineList& lstMsgs, SettingsStore& store);

    void addInstructions(InstructionTable& table);
    void savePlacement() const override;

private:
    void restorePlacement() override;

    LineList& m_lstMsgs;
    SettingsStore::Section m_section;
};

} // namespace orvandel
