#pragma once

// The settings that several folders share. Each bears the name of the menu item or control that shows it,
// and starts at the value that it has when the program starts.

#include "platform/Colour.h"
#include "platform/Setting.h"

#include <string>

namespace orvandel {

/// How received bytes become lines and fields.
struct InputOptions {
    Setting<bool> mnuErrT = true;
    Setting<bool> mnuErrorStop;
    Setting<bool> mnuUseBinary;
    Setting<bool> mnuUseChecksum = true;
    Setting<double> lenBinary = 1;
    Setting<bool> mnuSpecialParse;
    Setting<std::string> parseChar{","};
};

/// Whether data is plotted, and what happens at the maximum.
struct PlotOptions {
    Setting<bool> mnuPlotData;
    /// Off stands for its partner, `mnuResetPntsMax`.
    Setting<bool> mnuMaxTimeReset;
    Setting<bool> mnuResetStop;
    Setting<bool> mnuShiftLeftMax;
    Setting<bool> mnuCircBuffer;
    Setting<bool> chkRstMMClear;
    Setting<bool> mnuPlayWav = true;
    Setting<double> shiftPct = 20;
    Setting<double> maxShiftPct = 50;
    Setting<double> flushPct = 25;
    /// Becomes the history's `maxPoints` when the data format is next applied.
    Setting<std::string> txtMaxDataPoints{"500"};
};

/// What the plot shows, on which page, and in which colours.
struct DisplayOptions {
    Setting<bool> mnuGrid = true;
    Setting<bool> mnuDigital = true;
    Setting<bool> mnuAnalog = true;
    Setting<bool> mnuDrawing = true;
    Setting<bool> mnuValues = true;
    Setting<bool> mnuSquareDig = true;
    Setting<bool> mnuShowRedrawing;
    Setting<bool> mnuSplitScreenV;
    /// Off stands for their partners, `mnuView0` and `mnuDraw0`.
    Setting<bool> mnuView1;
    Setting<bool> mnuDraw1;

    Setting<Colour> colorBack = paletteColours[15];
    Setting<Colour> colorText = paletteColours[0];
    Setting<Colour> colorGrid = paletteColours[2];
    Setting<Colour> colorMGrid = paletteColours[10];
    Setting<Colour> colorAnalog = paletteColours[0];
    Setting<Colour> colorDigital = paletteColours[9];
    Setting<int> widthAnalog = 2;
    Setting<int> widthDigital = 2;
    Setting<int> widthGrid = 1;
    /// "x1,y1,x2,y2,file", or empty.
    Setting<std::string> bgImageName;
};

/// Which routines run by themselves.
struct MacroOptions {
    Setting<bool> mnuUseStartup = true;
    Setting<bool> mnuNewPStartup;
    Setting<bool> mnuUseDefault;
    Setting<bool> mnuUseA;
    Setting<bool> mnuUseMsgs;
    Setting<bool> mnuMacTimed;
    Setting<bool> mnuMacReset;
    Setting<bool> mnuMacClick;
    Setting<bool> mnuUsePlotMax;
    /// The interval of `tmrMac` in seconds; 0 is off.
    Setting<double> mnuMacTimerInt = 10;
};

/// Logs, snapshots and printing, and which of them happen at the maximum.
struct FileOptions {
    Setting<bool> mnuSavDat;
    Setting<bool> mnuSaveMsgs;
    Setting<bool> mnuTimeStamp = true;
    Setting<std::string> txtDatFileName{"SDat.txt"};
    Setting<std::string> txtMsgFileName{"SMsg.txt"};

    Setting<bool> mnuAutoSave;
    Setting<bool> mnuAutoSnap;
    Setting<bool> mnuAutoPrint;
    /// Off stands for its partner, `mnuAutoPoints`.
    Setting<bool> mnuAutoTime;
    Setting<std::string> txtAuotSaveTitle{"ASave"};
    Setting<std::string> txtAutoSnap{"ASave"};

    Setting<bool> mnuForm;
    Setting<bool> chkAppendDT = true;
    Setting<std::string> txtJPEGQ{"80"};
    Setting<bool> mnuMultiPrint;
    Setting<double> printSizePct = 100;
};

/// Which lines are listed in the log window.
struct LogOptions {
    Setting<bool> chkAnalog;
    Setting<bool> chkDigital;
    Setting<bool> ChkControl;
    Setting<bool> chkDraw;
    Setting<bool> chkComments;
    Setting<bool> chkPOBJ;
    Setting<bool> chkRaw;
    Setting<bool> chkScroll = true;
    /// Terminal mode: lines are listed, not interpreted.
    Setting<bool> optmicro;
};

/// The main window's bars and captions, and the plot's share of the panel in percent.
struct WindowOptions {
    Setting<bool> mnuShowTool = true;
    Setting<bool> mnuShowMenu = true;
    Setting<bool> mnuShowStatus = true;
    Setting<double> plotPerX = 100;
    Setting<double> plotPerY = 100;
    Setting<std::string> plotTitle;
    Setting<std::string> txtUserStatus{"User Status"};
};

struct SecurityOptions {
    Setting<bool> mnuReqApp = true;
    /// The user has accepted plug-in controls since the program started.
    bool ctlSecurityOK = false;
};

} // namespace orvandel
