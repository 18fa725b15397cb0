#include "plot/Replay.h"

#include "core/History.h"
#include "core/Reports.h"
#include "platform/Number.h"
#include "plot/Pages.h"

#include <QCursor>
#include <QGuiApplication>

namespace orvandel {

namespace {

constexpr std::size_t recordsBetweenRepaints = 100;
/// The player draws for no longer than this before the window gets a turn, so that a jump back over a
/// long history leaves the slider and the buttons working.
constexpr double secondsOfASlice = 0.03;
/// Fewer are drawn before the hourglass could be seen.
constexpr std::size_t recordsWorthAnHourglass = 20'000;
constexpr int longestPauseMilliseconds = 3'600'000;

} // namespace

Replay::Replay(Needs needs)
    : m_needs(std::move(needs))
    , m_resume(m_needs.clock, [this] { play(); })
{
    m_needs.drawings.keywords.add("PAUS", [this](DrawingCall& call) { pause(call); });
    playerOpen.changed.connect([this] { pauseRequested.notify(0ms); });
}

void Replay::redraw()
{
    if (m_running)
        return;
    rewind();
    const std::size_t end = m_needs.history.DatPointer();
    const bool takesLong = end >= recordsWorthAnHourglass;
    if (takesLong)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<Progress> progress;
    m_needs.reports.trap("frmmain.Redraw", [&] { run(progress, end); });
    if (takesLong)
        QGuiApplication::restoreOverrideCursor();
}

void Replay::PlayData(std::size_t Datapos)
{
    if (m_running)
        return;
    if (Datapos < m_Datapos)
        m_played.reset();
    m_Datapos = Datapos;
    m_resume.stop();
    playBusy = true;
    play();
}

void Replay::play()
{
    const History& history = m_needs.history;
    auto progress = std::exchange(m_played, {});
    m_playing = true;
    m_needs.reports.trap("frmmain.PlayData",
                         [&] { run(progress, std::min(m_Datapos, history.DatPointer()) + 1); });
    m_playing = false;

    if (progress && progress->next > 0 && progress->next <= history.DatPointer()) {
        const std::size_t index = progress->next - 1;
        txtData = history[index].datLine();
        txtPoint = concat(std::to_string(index), ": ", history[index].datStamp());
    }
    m_played = std::move(progress);
    if (const auto wait = std::exchange(m_pause, {}))
        m_resume.startOnce(*wait);
    else
        playBusy = false;
}

void Replay::rewind()
{
    m_played.reset();
    m_resume.stop();
    playBusy = false;
}

void Replay::pause(const DrawingCall& call)
{
    const Milliseconds wait(clampToInt(leadingNumber(call.arguments) * 1000, 0, longestPauseMilliseconds));
    if (!playerOpen || wait == 0ms)
        return;
    if (!call.replaying)
        pauseRequested.notify(wait);
    else if (m_playing)
        m_pause = m_pause.value_or(0ms) + wait;
}

void Replay::run(std::optional<Progress>& progress, std::size_t end)
{
    Drawings& drawings = m_needs.drawings;
    m_running = true;
    const QScopeGuard leave([&, liveStyle = drawings.style()] {
        drawings.setStyle(liveStyle);
        drawings.replayTime.reset();
        m_running = false;
    });
    if (progress)
        drawings.setStyle(progress->style);
    else
        progress = begin();
    drawRecords(*progress, end);
    progress->style = drawings.style();
}

Replay::Progress Replay::begin()
{
    m_needs.drawGrids();
    m_needs.drawings.drawLineWidth = DrawingStyle::defaultLineWidth;
    const auto& constants = m_needs.constantDrawings.drawLines();
    for (std::size_t index = 0; index < constants.size(); ++index)
        drawStored(constants[index], {}, m_needs.time.plotSeconds);

    m_needs.traces.restartFirstField();
    m_needs.pages.curPic().chanLastValue.fill(std::nullopt);
    return {};
}

void Replay::drawRecords(Progress& progress, std::size_t end)
{
    Traces& traces = m_needs.traces;
    std::optional<Target> page(m_needs.pages.target());
    const double sliceStart = m_needs.clock.elapsed();
    // A drawing line can turn the page and, through an object, even change the history.
    while (progress.next < std::min(end, m_needs.history.DatPointer()) && !m_pause) {
        const Record& record = m_needs.history[progress.next++];
        const Picture::Sample sample{record.datTime(), record.value()};
        if (record.kind() == Record::Kind::FirstField) {
            traces.drawFirstField(*page, sample);
        } else if (record.kind() == Record::Kind::Channel) {
            const auto channel = std::size_t(record.channel());
            traces.drawChannel(*page, channel, sample, paletteColours[channel]);
        } else if (record.text().starts_with('%')) {
            traces.drawDigital(*page, progress.digital, from(record.text(), 1), sample.time);
        } else {
            drawStored(record.text(), record.datTag(), sample.time);
            page.emplace(m_needs.pages.target());
        }
        if (progress.next % recordsBetweenRepaints != 0)
            continue;
        if (m_needs.displayOptions.mnuShowRedrawing)
            progressed.notify();
        // A redraw has nobody waiting for it, but the player goes on at the next turn of the event loop.
        if (m_playing && m_needs.clock.elapsed() - sliceStart >= secondsOfASlice)
            m_pause = 0ms;
    }
}

void Replay::drawStored(std::string line, std::string_view tag, double time)
{
    if (line.empty() || !contains("^@~", line.front()))
        return;
    if (line.ends_with(' '))
        line.pop_back();
    m_needs.drawings.replayTime = time;
    m_needs.drawings.DrawData(line, m_needs.pages.target(), tag);
}

} // namespace orvandel
