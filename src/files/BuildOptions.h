#pragma once

#include <string>
#include <vector>

namespace orvandel {

/// What the macro editor contributes to BuildData() and BuildObj(): its options and its sections.
struct BuildOptions {
    struct MacroButton {
        std::string caption;
        std::string macButtonCode;
    };

    bool chkComments = false;
    bool chkPort = false;
    bool chkNEWP = false;
    bool chkPaging = false;
    bool chkNPSU = false;
    bool chkConnect = false;
    bool chkAPER = false;
    /// All the buttons while `chkButtons` is on; otherwise none.
    std::vector<MacroButton> buttons;

    std::string txtObjects;
    /// With `chkPaging`, BuildData() adds the line that copies the page.
    std::string txtDef;
    std::string txtReset;
    std::string txtTimer;
    std::string txtdblClick;
    std::string txtVariables;
    std::string txtConstDraw;
};

/// Where a section is to go.
enum class SectionForm { Macro, PlotFile };

} // namespace orvandel
