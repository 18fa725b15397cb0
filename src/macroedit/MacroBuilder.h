#pragma once

#include "files/BuildOptions.h"
#include "macroedit/MacroText.h"

namespace orvandel {

class ConstantDrawings;
class MacroButtons;
class MacroDocument;
class ObjectSection;
class PlotObjects;
class ProgramFolder;
class Reports;
class SettingsSection;
struct MacroOptions;
struct Variables;

/// Fills the sections of the document with the lines that bring back the current plot. It touches no file.
class MacroBuilder {
public:
    struct Needs {
        MacroDocument& document;
        const MacroButtons& buttons;
        const ProgramFolder& folder;
        Reports& reports;
        const MacroOptions& macroOptions;
        const Variables& variables;
        const ConstantDrawings& constantDrawings;
        const PlotObjects& objects;
        const SettingsSection& settingsSection;
        const ObjectSection& objectSection;
    };

    explicit MacroBuilder(const Needs& needs)
        : m_needs(needs)
    {
    }

    /// Builds all but the variables. A section for which the plot has nothing keeps its text.
    void BuildMac();
    /// "Update from current": replaces one section. The routines that only the user writes stay.
    void update(MacroSection section);

    /// What the builders of the settings and the objects read of the editor.
    BuildOptions options() const;

private:
    void buildInit();
    void addPlaceholders();
    bool hasObjects() const;
    std::string objectLines() const;
    std::string drawingLines(bool clearFirst) const;
    std::string variableLines() const;
    std::string folded(std::string_view text) const;

    Needs m_needs;
};

} // namespace orvandel
