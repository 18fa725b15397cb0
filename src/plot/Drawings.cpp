#include "plot/Drawings.h"

#include "core/Reports.h"
#include "platform/Number.h"
#include "plot/Figures.h"
#include "plot/Pages.h"
#include "plot/Traces.h"

#include <QPainter>

namespace orvandel {

namespace {

/// A drawing into an object can hold another, and a line can be long enough to exhaust the stack that way.
constexpr int deepestNesting = 16;

int widthOf(const DrawingCall& call)
{
    return clampToInt(leadingNumber(call.arguments), 0, INT16_MAX);
}

} // namespace

Drawings::Drawings(const Needs& needs)
    : m_needs(needs)
{
    addKeywords();
}

void Drawings::addKeywords()
{
    Pages& pages = m_needs.pages;
    keywords.add("AWTH",
                 [this](DrawingCall& call) { m_needs.options.widthAnalog = std::max(1, widthOf(call)); });
    keywords.add("DWTH", [this](DrawingCall& call) {
        drawLineWidth = widthOf(call) > 0 ? widthOf(call) : DrawingStyle::defaultLineWidth;
    });
    keywords.add("COOR", [this](DrawingCall& call) {
        listingFailure("Error in COOR instruction--", call.arguments, [&] { setFrame(call); });
    });
    keywords.add("DPG0", [&pages](DrawingCall&) { pages.drawOn(0); });
    keywords.add("DPG1", [&pages](DrawingCall&) { pages.drawOn(1); });
    keywords.add("VPG0", [&pages](DrawingCall&) { pages.view(0); });
    keywords.add("VPG1", [&pages](DrawingCall&) { pages.view(1); });
    keywords.add("CPY0", [&pages](DrawingCall&) {
        pages.PicData2.paint([&](QPainter& painter) { painter.drawImage(0, 0, pages.PicData.image()); });
    });
    // Devices send these, but they draw nothing.
    for (const auto keyword : {"IMGO", "IMGA", "DPNT"})
        keywords.add(keyword, [](DrawingCall&) {});
}

std::string Drawings::DrawData(std::string_view line, const Target& target, std::string_view tag)
{
    if (line.empty())
        return {};
    const std::string keyword = upper(line.substr(1, 4));
    DrawingCall call{line.front(), std::string(from(line, 6)), replayTime.has_value()};
    ++m_depth;
    const QScopeGuard leave([this] { --m_depth; });
    try {
        if (m_depth > deepestNesting)
            throw Error("Out of stack space");
        dispatch(keyword, call, target, call.prefix == '^' && tag.starts_with('A') && !target.isObject);
    } catch (const Error& error) {
        if (!call.replaying)
            m_needs.reports.ErrTrap("frmmain.DrawData", error.what());
    }
    return concat(call.prefix, keyword, ' ', call.arguments);
}

void Drawings::dispatch(std::string_view keyword, DrawingCall& call, const Target& target, bool clipped)
{
    if (keyword == "ACHN") {
        listingFailure("Error in Channel instruction --", call.arguments,
                       [&] { drawChannel(ParseData(call.arguments), target); });
    } else if (keyword == "DMOD") {
        if (const int mode = clampToInt(leadingNumber(call.arguments), 0, 17); mode >= 1 && mode <= 16)
            target.picture.DrawMode = mode;
    } else if (const Figure* figure = findFigure(keyword)) {
        listingFailure(figure->errorText, call.arguments,
                       [&] { drawFigure(*figure, call, target, clipped); });
    } else if (const auto* own = keywords.find(keyword)) {
        (*own)(call);
    } else if (const auto* other = m_needs.otherKeywords.find(keyword)) {
        (*other)(call);
    } else if (!call.replaying) {
        m_needs.reports.lstLog.add(concat(keyword, " -- Invalid Drawing Code"));
    }
}

void Drawings::listingFailure(std::string_view errorText, const std::string& arguments,
                              const std::function<void()>& step)
{
    try {
        step();
    } catch (const Error&) {
        if (!replayTime)
            m_needs.reports.lstLog.add(concat(errorText, arguments));
    }
}

void Drawings::drawFigure(const Figure& figure, DrawingCall& call, const Target& target, bool clipped)
{
    resolveTimes(call.arguments, {0, 2 * (figure.points - 1)});
    if (!target.axes.isValid())
        return;
    auto painting =
        figure.read({ParseData(call.arguments), target, m_needs.coordinates, m_needs.media, drawLineWidth});
    if (!target.isObject && !m_needs.options.mnuDrawing)
        return;
    if (!clipped)
        return target.picture.paintLater(std::move(painting));
    const QRectF graduated = target.picture.toPixels(target.axes.graduatedArea());
    const QRect area = QRectF(heldWithinReach(graduated.topLeft()), heldWithinReach(graduated.bottomRight()))
                           .toAlignedRect();
    target.picture.paintLater([area, painting = std::move(painting)](QPainter& painter) {
        painter.setClipRect(area);
        painting(painter);
    });
}

void Drawings::drawChannel(const Fields& fields, const Target& target)
{
    const auto number = findLeadingNumber(fields[0]);
    const auto value = findLeadingNumber(fields[1]);
    if (!number || !value)
        throw Error::invalidArgument();
    const std::size_t channel = toIndex(*number, Picture::channelCount);
    const Colour colour = colourArgument(fields[2]);
    if (replayTime)
        m_needs.traces.drawChannel(target, channel, {*replayTime, *value}, colour);
    else
        m_needs.traces.plotChannel(target, channel, *value, colour);
}

void Drawings::setFrame(DrawingCall& call)
{
    resolveTimes(call.arguments, {0, 1, 2});
    const Fields fields = ParseData(call.arguments);
    const auto corner = [&](std::size_t field) {
        // A frame in percent of itself would have no end.
        if (!findLeadingNumber(fields[field]) || suffixOf(fields[field]) == 'P')
            throw Error::invalidArgument();
        return std::string(trim(fields[field]));
    };
    m_needs.coordinates.frame = {corner(0), corner(1), corner(2), corner(3)};
}

void Drawings::resolveTimes(std::string& arguments, std::initializer_list<std::size_t> fields)
{
    if (arguments.find_first_of(":TtLl") == std::string::npos)
        return;
    for (const std::size_t index : fields) {
        const std::string_view field = ParseData(arguments)[index];
        if (const auto seconds = m_needs.coordinates.TConvert(field))
            arguments.replace(std::size_t(field.data() - arguments.data()), field.size(),
                              numberText(*seconds));
    }
}

Picture::Painting Drawings::readBackground(const Target& page)
{
    std::string arguments = m_needs.options.bgImageName;
    resolveTimes(arguments, {0, 2});
    return findFigure("IMGP")->read({ParseData(arguments), page, m_needs.coordinates, m_needs.media});
}

void Drawings::drawBackground(const Target& page)
{
    if (m_needs.options.bgImageName->empty())
        return;
    try {
        page.picture.paintLater(readBackground(page));
    } catch (const Error&) {
        // It was reported when it was set, and the grid may be drawn many times a second.
    }
}

void Drawings::checkBackground()
{
    const std::string& arguments = m_needs.options.bgImageName;
    if (!arguments.empty())
        listingFailure(findFigure("IMGP")->errorText, arguments,
                       [&] { readBackground(m_needs.pages.target()); });
}

DrawingStyle Drawings::style() const
{
    const Pages& pages = m_needs.pages;
    return {drawLineWidth,
            m_needs.options.widthAnalog,
            {pages.PicData.DrawMode, pages.PicData2.DrawMode},
            m_needs.coordinates.frame};
}

void Drawings::setStyle(DrawingStyle style)
{
    drawLineWidth = style.drawLineWidth;
    m_needs.options.widthAnalog = style.widthAnalog;
    m_needs.pages.PicData.DrawMode = style.modes[0];
    m_needs.pages.PicData2.DrawMode = style.modes[1];
    m_needs.coordinates.frame = std::move(style.frame);
}

} // namespace orvandel
