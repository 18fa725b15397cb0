#pragma once

#include "macroedit/MacroText.h"

#include <QGroupBox>

class QHBoxLayout;

namespace orvandel {

class MacroEditor;

/// The macro editor's page for one section: its text, its options and its buttons.
class SectionPage final : public QGroupBox {
public:
    SectionPage(MacroEditor& editor, MacroSection section);

    /// Its name in the list of sections.
    QString listEntry() const;

private:
    QLayout* makeOptions();
    QLayout* makeButtons();
    void addTimerControls(QHBoxLayout& row);

    MacroEditor& m_editor;
    MacroSection m_section;
};

} // namespace orvandel
