#pragma once

#include "files/BuildOptions.h"

namespace orvandel {

class FileHost;
class PlotObjects;
class Reports;
struct WindowOptions;

/// Turns the plot objects into the instruction lines that make them again, for plot files and macros.
class ObjectSection {
public:
    struct Needs {
        FileHost& host;
        Reports& reports;
        const WindowOptions& windowOptions;
        const PlotObjects& objects;
    };

    explicit ObjectSection(const Needs& needs)
        : m_needs(needs)
    {
    }

    /// Lines that each end in CR LF. A plot file gets the plug-ins' save data, and a macro the timers.
    /// Never fails: what cannot be written is logged and left out.
    std::string BuildObj(const BuildOptions& options, SectionForm form = SectionForm::Macro) const;

private:
    std::string applicationSize() const;
    std::string specialObjects(SectionForm form) const;
    std::string timers() const;

    Needs m_needs;
};

} // namespace orvandel
