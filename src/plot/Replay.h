#pragma once

#include "platform/Setting.h"
#include "platform/Timer.h"
#include "plot/Drawings.h"
#include "plot/Traces.h"

#include <functional>
#include <optional>
#include <string>

namespace orvandel {

class ConstantDrawings;
class History;
class Record;

/// Draws the stored lines again: all of them for a redraw, or step by step for the player.
class Replay {
public:
    struct Needs {
        const History& history;
        const ConstantDrawings& constantDrawings;
        const DisplayOptions& displayOptions;
        const PlotTime& time;
        Pages& pages;
        Traces& traces;
        Drawings& drawings;
        Reports& reports;
        Clock& clock;
        /// Clears the drawing page and the plot-area objects, and draws their grids.
        std::function<void()> drawGrids;
    };

    explicit Replay(Needs needs);

    void redraw();

    /// Draws the history up to that record, going on from the last call unless that went further. Never
    /// fails. It is done when it returns, unless a "PAUS" record makes it wait or it has drawn for longer
    /// than a moment: `playBusy` then stays on until it has gone on by itself and finished.
    void PlayData(std::size_t Datapos);
    /// Gives up what is left of a waiting PlayData(), and makes the next one start from the beginning.
    void rewind();

    bool isRunning() const { return m_running; }

    /// The player window is open, so "PAUS" waits.
    Setting<bool> playerOpen;
    Setting<bool> playBusy;
    /// The line and the position of the last record played.
    Setting<std::string> txtData;
    Setting<std::string> txtPoint;

    /// A "PAUS" line has come in while the player is open: the lines after it are to wait this long.
    /// Closing the player asks for a wait of 0.
    Signal<Milliseconds> pauseRequested;
    /// With "Show redrawing": the page on view is to be painted now.
    Signal<> progressed;

private:
    /// How far a replay has come, and what its lines have set.
    struct Progress {
        std::size_t next = 0;
        DigitalState digital;
        DrawingStyle style;
    };

    void run(std::optional<Progress>& progress, std::size_t end);
    Progress begin();
    void drawRecords(Progress& progress, std::size_t end);
    void drawStored(std::string line, std::string_view tag, double time);
    void play();
    void pause(const DrawingCall& call);

    const Needs m_needs;
    bool m_running = false;
    bool m_playing = false;
    std::optional<Progress> m_played;
    std::size_t m_Datapos = 0;
    std::optional<Milliseconds> m_pause;
    Timer m_resume;
};

} // namespace orvandel
