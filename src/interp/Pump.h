#pragma once

#include "platform/Signal.h"
#include "platform/Timer.h"

namespace orvandel {

class InputBuffer;
class Interpreter;
class Link;
class Plot;
class PlotTime;
class Prompts;
class Reports;
struct InputOptions;
struct PlotOptions;

/// Feeds the interpreter from the input buffer, and the buffer from the link. It wakes when there is input,
/// lets the event loop run every few milliseconds, and sleeps when there is none. While a line is in hand,
/// for instance under a box that the line opened, it takes no other.
class Pump : private QObject {
public:
    struct Needs {
        Clock& clock;
        Link& link;
        InputBuffer& rawdatain;
        Interpreter& interpreter;
        const InputOptions& inputOptions;
        const PlotOptions& plotOptions;
        const PlotTime& time;
        Plot& plot;
        Prompts& prompts;
        Reports& reports;
    };

    explicit Pump(const Needs& needs);

    /// Lines wait in the buffer before start() and after finish().
    void start();
    /// Handles what the device has sent, and stops. Fails if that takes too long.
    void finish();
    /// Lines wait for that long too. A later call replaces what is left of the wait.
    void pause(Milliseconds wait);

    /// Takes no line while `work` runs, even if it shows a box.
    void holdLines(const std::function<void()>& work);

    /// Handles at once every line that is waiting, and those that they put in front. A handler may call it.
    void ProcessData();

    /// The last line has been handled, and nothing more is waiting.
    Signal<> idle;

private:
    void wake();
    void watchBacklog();
    void tick();
    bool hasDeviceInput() const;
    void step();
    void takeFromLink();
    void letDeviceThrough();
    void handleNextLine();
    void attempt(auto work);
    bool isQueueOver(double sizes) const;
    void dropOverflow();
    void guardQueue();
    void stopOnError();
    void closeLink();

    Needs m_needs;
    Timer m_timer;
    Timer m_pause;
    bool m_started = false;
    /// How many calls are handling lines, one inside the other.
    int m_depth = 0;
    /// How many queued lines in a row have run ahead of received ones.
    std::size_t m_linesAhead = 0;
    /// A macro has been found to loop, and the buffer has not been empty since.
    bool m_looping = false;
    bool m_largeBacklog = false;
};

} // namespace orvandel
