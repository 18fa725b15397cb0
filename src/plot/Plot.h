#pragma once

#include "core/KeywordTable.h"
#include "platform/Setting.h"

#include <memory>
#include <string>
#include <string_view>

class QImage;
class QSize;

namespace orvandel {

class Axes;
class Clock;
class ConstantDrawings;
class Coordinates;
class Device;
class Drawings;
class History;
class InputBuffer;
class MediaPictures;
class Pages;
class Picture;
class PlotCommands;
class PlotTime;
class PointerReadout;
class Prompts;
class Replay;
class Reports;
class Spans;
class Traces;
struct DisplayOptions;
struct Latest;
struct MacroOptions;
struct PlotOptions;
struct Ranges;
struct Statistics;
struct Target;
struct WindowOptions;

/// The strip chart: it draws and keeps data, digital and drawing lines, draws them again on demand, and
/// makes room at the maximum. It needs no window; PlotView shows it.
///
/// Whoever assigns a setting that changes the picture calls redraw() afterwards. The page settings,
/// `mnuView1` and `mnuDraw1`, and `mnuPlotData` take effect by themselves.
class Plot {
public:
    struct Needs {
        Ranges& ranges;
        PlotOptions& plotOptions;
        DisplayOptions& displayOptions;
        const MacroOptions& macroOptions;
        WindowOptions& windowOptions;
        PlotTime& time;
        History& history;
        ConstantDrawings& constantDrawings;
        Statistics& statistics;
        Latest& latest;
        InputBuffer& rawdatain;
        DrawingTable& drawingKeywords;
        Reports& reports;
        MediaPictures& media;
        Clock& clock;
        Prompts& prompts;
        Device& device;
    };

    explicit Plot(const Needs& needs);
    ~Plot();

    /// The plot's own keywords, "RSET", "USRS", "STAT" and "TITL" among them, but not the drawing codes.
    void addInstructions(InstructionTable& table);
    /// The mouse position's names and "COOR".
    void addValues(ValueTable& table);

    /// Draws, counts and stores the comma-separated fields of a data line. Says whether each of its numbers
    /// could be multiplied; those that could not are left out.
    bool plotAnalog(std::string_view line);
    /// Draws and stores a line that begins with "%", while plotting is on.
    void plotDigital(std::string_view line);
    /// Draws a line that begins with "^", "@" or "~", and stores it as its prefix says. A "^" line needs
    /// plotting to be on, except that a rewritten "!AWTH" always sets its width. `tag` is "A" or "AL" for a
    /// line that was written with "!".
    void plotDrawing(std::string_view line, std::string_view tag = "R");
    /// The bits of the last digital line since the reset.
    const std::string& lastDigital() const;

    /// Stops, resets, shifts or flushes if the plot has reached its end. To be called after every line.
    void CheckMax(double plotSeconds);
    void ResetPlot();
    /// Clears the drawing page, and draws the grid, the constant drawings and the history.
    void redraw();
    /// Clears the drawing page, and draws the grid alone.
    void Grid();
    /// The plot's share of a new plot: the reference frame and the drawing modes go back to their defaults,
    /// and both pages are cleared.
    void restoreDefaults();

    /// Clears an object's picture, sets its scale and draws its grid.
    void Grid(Picture& picture, const Axes& axes, std::string xLabel, std::string Aunits);
    /// Draws a line, which begins with its prefix and has no CR or final blank, into an object or the panel.
    /// Returns its stored form, also without a final blank. Never fails.
    std::string DrawData(std::string_view line, const Target& target);
    /// Stored lines are being drawn again.
    bool isReplaying() const;

    /// A coordinate text as the main plot's x, and as its height divided by the multiplier.
    double AconvertX(std::string_view text);
    double AconvertY(std::string_view text);
    /// The text of a plot time: seconds, or the time of day with "Real Time".
    std::string CRealT(double seconds) const;

    /// Queues the ".DblClick" routine, if it is in use.
    void PicData_DblClick();

    /// The page on view, at the screen's resolution.
    const QImage& viewedImage();
    /// Gives both pages a new size, and redraws.
    void resizePages(QSize size, double pixelRatio);

    Pages& pages() { return *m_pages; }
    Coordinates& coordinates() { return *m_coordinates; }
    /// The commands of the Plot, Axis and View menus.
    PlotCommands& commands() { return *m_commands; }
    /// The span lists, and the range boxes of the configuration dialog.
    Spans& spans() { return *m_spans; }
    /// The mouse position and its texts.
    PointerReadout& pointer() { return *m_pointer; }
    /// `PlayData`, and what the player shows of it.
    Replay& replay() { return *m_replay; }
    const Drawings& drawings() const { return *m_drawings; }

    /// Off while a plot file loads: nothing is reset, redrawn or checked for the maximum.
    bool formReady = true;
    /// Something was drawn on the panel since the last reset.
    bool oBackDrawn = false;
    /// The time of day of the last reset, for the status bar.
    Setting<std::string> resetTime;

    /// The drawings on the panel are to be erased: the grid is being drawn while `oBackDrawn`.
    Signal<> clearPanel;
    /// The plot-area objects are to be cleared and gridded: all of them (`objGridAll`), or those that
    /// refresh.
    Signal<bool> objGrid;
    /// The last step of a reset: the code of oReset is to be queued.
    Signal<> wasReset;
    /// CheckMax() is about to look at this plot time: the actions at max run now, if they are due.
    /// Notified for every line while plotting, so listeners must be cheap.
    Signal<double> checkingMax;

private:
    void scrollBy(double seconds);
    void shiftPast(double plotSeconds);
    void makeRoom(double plotSeconds);
    void resetAtMax(double plotSeconds);
    void drawGrids(bool objGridAll);
    void addDrawingKeywords();
    void addAxisInstructions(InstructionTable& table);
    void addDisplayInstructions(InstructionTable& table);
    void addMaximumInstructions(InstructionTable& table);

    const Needs m_needs;
    std::unique_ptr<Pages> m_pages;
    std::unique_ptr<Coordinates> m_coordinates;
    std::unique_ptr<Traces> m_traces;
    std::unique_ptr<Drawings> m_drawings;
    std::unique_ptr<Replay> m_replay;
    std::unique_ptr<Spans> m_spans;
    std::unique_ptr<PointerReadout> m_pointer;
    std::unique_ptr<PlotCommands> m_commands;
    bool m_checkingMax = false;
};

} // namespace orvandel
