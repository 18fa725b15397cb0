#include "objects/Background.h"

#include "objects/PanelMetrics.h"
#include "objects/TypePlotObj.h"
#include "platform/Error.h"
#include "platform/Number.h"
#include "plot/MediaPictures.h"

#include <QPainter>

namespace orvandel {

namespace {

double extentBetween(std::string_view from, std::string_view to)
{
    const double extent = toSingle(std::abs(toNumber(to) - toNumber(from)));
    if (extent == 0)
        throw Error::invalidArgument();
    return extent;
}

} // namespace

Background::Background(MediaPictures& media)
    : m_media(media)
    , m_colour(buttonFace)
    , m_picture(PanelMetrics().size)
{
    eraseDrawings();
    chkBakcGrid.changed.connect([this] { chkBakcGrid ? drawGrid() : eraseDrawings(); });
}

void Background::set(const Fields& fields)
{
    const auto first = fields[0];
    if (!first.empty() && !isNumeric(first)) {
        picPic = m_media.load(first);
        m_backImage = m_media.pathOf(first);
        eraseDrawings();
        return;
    }

    if (!first.empty())
        m_colour = leadingNumber(first) == 7 ? buttonFace : QBColor(leadingNumber(first));
    if (!first.empty() || !m_backImage.empty()) {
        m_backImage.clear();
        picPic = {};
        eraseDrawings();
    }
    takeFrame(fields);
}

void Background::takeFrame(const Fields& fields)
{
    if (!fields[4].empty())
        frame.setHeight(extentBetween(fields[2], fields[4]));
    if (!fields[2].empty())
        frame.moveTop(toSingle(toNumber(fields[2])));
    if (!fields[3].empty())
        frame.setWidth(extentBetween(fields[1], fields[3]));
    if (!fields[1].empty())
        frame.moveLeft(toSingle(toNumber(fields[1])));
}

void Background::reset()
{
    oBackCode.clear();
    m_colour = buttonFace;
    m_backImage.clear();
    picPic = {};
    eraseDrawings();
}

void Background::eraseDrawings()
{
    m_picture.setScale({0, 0, 100, 100});
    m_picture.clear(toQColor(m_colour));
    if (!picPic.isNull()) {
        m_picture.paintLater([image = picPic, area = QRect({}, m_picture.size())](QPainter& painter) {
            drawStretched(painter, area, image);
        });
    }
    if (chkBakcGrid)
        drawGrid();
}

void Background::drawGrid()
{
    m_picture.paintLater([size = m_picture.size()](QPainter& painter) {
        for (int i = 0; i <= 10; ++i) {
            painter.fillRect((size.width() - 1) * i / 10, 0, 1, size.height(), Qt::darkGray);
            painter.fillRect(0, (size.height() - 1) * i / 10, size.width(), 1, Qt::darkGray);
        }
    });
}

void Background::fitTo(const PanelMetrics& metrics)
{
    if (m_picture.resize(metrics.size, metrics.pixelRatio))
        eraseDrawings();
}

QPointF Background::inFrame(QPointF point) const
{
    return {frame.left() + point.x() * frame.width() / 100, frame.top() + point.y() * frame.height() / 100};
}

void Background::showPointer(QPointF point)
{
    const QPointF at = inFrame(point);
    txtBackX = formatNumber(at.x(), "0.0");
    txtBackY = formatNumber(100 - at.y(), "0.0");
}

void Background::recordClick(QPointF point)
{
    const QPointF at = inFrame(point);
    backClickX = std::clamp(at.x(), 0.0, 100.0);
    backClickY = 100 - std::clamp(at.y(), 0.0, 100.0);
}

std::optional<std::string> Background::lookUp(std::string_view request) const
{
    if (!containsNoCase(request, "OBACK."))
        return {};
    if (containsNoCase(request, "OBACK.FC"))
        return colourIndexText(paletteColours[0]);
    if (containsNoCase(request, "OBACK.BC"))
        return colourIndexText(m_colour);
    if (containsNoCase(request, "OBACK.Y"))
        return formatNumber(backClickY, "0.#");
    if (containsNoCase(request, "OBACK.X"))
        return formatNumber(backClickX, "0.#");
    return {};
}

} // namespace orvandel
