#pragma once

#include "platform/Setting.h"
#include "platform/Value.h"

#include <array>
#include <string>
#include <vector>

namespace orvandel {

/// "%m0" to "%m100", their names, and the value pointer.
struct Variables {
    std::array<Value, 101> macVars;
    /// Entry n names variable n; the first `macVarCount` are in use.
    std::array<std::string, 100> macVarNames;
    std::size_t macVarCount = 0;
    /// What "&" stands for, trimmed.
    std::string macPointer = "0";
};

/// Which macro files are in force. Names are relative to the "Macro" folder unless they are absolute.
struct MacroFiles {
    /// The macro that runs at start-up, and its parameters.
    Setting<std::string> StartUpMacT{"startup.vqm"};
    Setting<std::string> startUpParams;
    /// The default macro: it holds the automatic routines and names the lookup file.
    std::string StartUpMac;
    /// Where a call that names only a routine looks first.
    std::string macFileName;

    /// The full name of the macro most recently called or chosen; "(PATH)" is its folder.
    std::string currentFile;
    /// The path of the last macro that the user opened, by a dialog or on the command line.
    std::string openedByUser;
};

/// The ten boxes through which the user hands values to the device and to instructions.
struct DataBoxes {
    std::array<Setting<std::string>, 10> getDValues;
    std::array<Setting<std::string>, 10> lblData;
};

/// What the latest lines and events left behind, for named values to read. No text has a line end.
struct Latest {
    std::string lastMessage;
    std::vector<std::string> lastDataFields;
    /// The bits of the last digital line, without the "%".
    std::string digitalText;
    /// The object that was addressed, or whose code was queued, last.
    std::string meName;
    std::string lastSnapName;
    std::string lastSnapPath;
};

} // namespace orvandel
