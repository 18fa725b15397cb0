#pragma once

#include "core/Options.h"
#include "files/BuildOptions.h"

namespace orvandel {

class History;
class InputBuffer;
class PortSettings;
struct DataBoxes;
struct Ranges;

/// Turns the settings into the instruction lines that bring them back, for plot files and macros. Most are
/// written only where they differ from those of a new plot.
class SettingsSection {
public:
    struct Needs {
        const Ranges& ranges;
        const PlotOptions& plotOptions;
        const DisplayOptions& displayOptions;
        const InputOptions& inputOptions;
        const MacroOptions& macroOptions;
        const FileOptions& fileOptions;
        const WindowOptions& windowOptions;
        const History& history;
        const DataBoxes& dataBoxes;
        const InputBuffer& rawdatain;
        const PortSettings& port;
    };

    explicit SettingsSection(const Needs& needs)
        : m_needs(needs)
    {
    }

    /// Lines joined by CR LF.
    std::string BuildData(BuildOptions& options, SectionForm form = SectionForm::Macro) const;

private:
    class Lines;

    void addOpening(Lines& lines, BuildOptions& options) const;
    void addPort(Lines& lines) const;
    void addBehaviour(Lines& lines, const BuildOptions& options) const;
    void addLogging(Lines& lines) const;
    void addDataFormat(Lines& lines) const;
    void addPlot(Lines& lines) const;
    void addControls(Lines& lines, const BuildOptions& options) const;
    void addClosing(Lines& lines, const BuildOptions& options) const;
    std::string displayLetters() const;

    Needs m_needs;
};

} // namespace orvandel
