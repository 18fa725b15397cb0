#include "objects/kinds/DialObject.h"

#include "objects/ObjectCode.h"
#include "objects/faces/DialFace.h"
#include "platform/Error.h"
#include "platform/Number.h"

#include <QPainter>

namespace orvandel {

namespace {

void takeLimit(double& limit, std::string_view field)
{
    if (!field.empty())
        limit = toSingle(toNumber(field));
}

} // namespace

DialObject::DialObject(ObjectKind kind, std::string_view name, ObjectCode& code, const PanelMetrics& metrics,
                       const Ranges& ranges)
    : CanvasObject(kind, name, metrics, ranges)
    , m_code(code)
{
}

void DialObject::create(const Fields& fields)
{
    TypePlotObj::create(fields);
    takeLimit(scale.minimum, fields[4]);
    takeLimit(scale.maximum, fields[5]);
    scale.alarmMinimum = scale.minimum;
    scale.alarmMaximum = scale.maximum;
    takeLimit(scale.alarmMinimum, fields[6]);
    takeLimit(scale.alarmMaximum, fields[7]);
    m_reading = scale.minimum;
    Value = orElse(fields[4], "0");
}

void DialObject::set(ValueSetting& setting)
{
    takeLimit(scale.minimum, setting.fields[1]);
    takeLimit(scale.maximum, setting.fields[2]);
    if (!setting.first.empty())
        setReading(leadingNumber(setting.first));
    takeLimit(scale.alarmMinimum, setting.fields[3]);
    takeLimit(scale.alarmMaximum, setting.fields[4]);
    redraw();
}

void DialObject::setReading(double reading)
{
    m_reading = reading;
    Value = numberText(reading);
}

void DialObject::redraw()
{
    m_isDrawnOn = false;
    refresh();
    for (int alarms = alarmCount(); alarms > 0; --alarms)
        m_code.run(*this, {.substitutes = true});
    if (!scale.isEmpty())
        m_reportedEmptyAt.reset();
    else if (std::exchange(m_reportedEmptyAt, scale.minimum) != scale.minimum)
        throw Error::divisionByZero();
}

int DialObject::alarmCount() const
{
    const bool isHigh = m_reading > scale.alarmMaximum;
    const bool isLow = m_reading < scale.alarmMinimum;
    // A meter tests each zone by itself; a gauge that has either zone tests both limits, once.
    if (kind() == ObjectKind::Meter)
        return int(scale.hasHighZone() && isHigh) + int(scale.hasLowZone() && isLow);
    return (scale.hasHighZone() || scale.hasLowZone()) && (isHigh || isLow);
}

void DialObject::paintPicture()
{
    if (m_isDrawnOn)
        return;
    resizePicture();
    m_picture.clear(Qt::transparent);
    m_picture.paintLater([face = std::shared_ptr(makeDialFace(kind(), scale, m_picture.size())),
                          reading = m_reading, text = toQString(Value)](QPainter& painter) {
        face->paintScale(painter);
        face->paintReading(painter, reading, text);
    });
}

Axes DialObject::axes() const
{
    const auto [left, right] = std::minmax(scale.minimum, scale.alarmMaximum);
    const auto [bottom, top] = std::minmax(scale.alarmMinimum, scale.maximum);
    return {left, right, bottom, top};
}

Target DialObject::drawingTarget()
{
    Target target = CanvasObject::drawingTarget();
    target.isUpsideDown = scale.maximum > scale.alarmMinimum;
    paintPicture();
    m_isDrawnOn = true;
    refresh();
    return target;
}

QImage DialObject::Image()
{
    paintPicture();
    // The panel shows through the face's round corners, but a snapshot has no transparency.
    QImage opaque = m_picture.image().convertToFormat(QImage::Format_RGB32);
    opaque.fill(toQColor(buttonFace));
    QPainter(&opaque).drawImage(0, 0, m_picture.image());
    return opaque;
}

TypePlotObj::Numbers DialObject::numbers() const
{
    return {.X1 = scale.minimum, .Y1 = scale.maximum, .X2 = scale.alarmMaximum, .Y2 = scale.alarmMinimum};
}

std::optional<std::string> DialObject::suffixValue(std::string_view suffix) const
{
    const NamedNumber limits[] = {
        {"RL", scale.minimum}, {"RH", scale.maximum}, {"SL", scale.alarmMinimum}, {"SH", scale.alarmMaximum}};
    if (auto limit = numberNamed(suffix, limits))
        return limit;
    return CanvasObject::suffixValue(suffix);
}

} // namespace orvandel
