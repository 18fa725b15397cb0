#include "objects/kinds/ImageObject.h"

#include "core/Reports.h"
#include "objects/ObjectCode.h"
#include "plot/MediaPictures.h"

namespace orvandel {

ImageObject::ImageObject(std::string_view name, ObjectCode& code, MediaPictures& media, Reports& reports,
                         ObjectKind kind)
    : TypePlotObj(kind, name)
    , m_code(code)
    , m_media(media)
    , m_reports(reports)
{
}

void ImageObject::create(const Fields& fields)
{
    TypePlotObj::create(fields);
    Image0 = fields[4];
    BorderStyle = fields[5].empty() || fields.number(5) != 0;
    Value = orElse(fields[7], "0");
    if (!Image0.empty())
        m_reports.trap(plotObjPlace, [&] { m_picture = m_media.load(firstPicture()); });
}

void ImageObject::set(ValueSetting& setting)
{
    Image0 = trim(setting.first);
    show(Image0);
}

void ImageObject::show(const std::string& name)
{
    if (m_mediaPath == name)
        return;
    m_picture = m_media.load(name);
    m_mediaPath = name;
}

void ImageObject::showOrPlaceholder(std::string_view name, std::string_view place)
{
    const auto load = [&](std::string_view file) {
        return m_reports.trap(place, [&] { m_picture = m_media.load(file); });
    };
    m_mediaPath = name;
    if (name.empty())
        m_picture = QImage();
    else if (!load(name))
        load("unknown.jpg");
    refresh();
}

void ImageObject::clear(const Fields&)
{
    m_picture = QImage();
    m_mediaPath.reset();
}

void ImageObject::notePointer(QPointF point)
{
    // Adding 0 keeps a small negative number from becoming "-0".
    const auto whole = [](double percent) { return std::round(percent) + 0.0; };
    const auto inside = [](double offset, double extent) { return 100 * offset / std::max(extent, 0.01); };
    m_pointer = {.X1 = whole(point.x()),
                 .Y1 = whole(100 - point.y()),
                 .X2 = whole(inside(point.x() - Left, Width)),
                 .Y2 = whole(100 - inside(point.y() - Top, Height))};
}

void ImageObject::drag(QPointF point)
{
    notePointer(point);
    m_pointer.X2 = std::clamp(m_pointer.X2, 0.0, 100.0);
    m_pointer.Y2 = std::clamp(m_pointer.Y2, 0.0, 100.0);
}

void ImageObject::release(QPointF point)
{
    notePointer(point);
    m_code.run(*this, {.setsMeName = true});
}

} // namespace orvandel
