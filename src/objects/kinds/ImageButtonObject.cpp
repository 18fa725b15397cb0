#include "objects/kinds/ImageButtonObject.h"

#include "objects/ObjectCode.h"
#include "platform/Number.h"

namespace orvandel {

ImageButtonObject::ImageButtonObject(std::string_view name, ObjectCode& code, MediaPictures& media,
                                     Reports& reports)
    : ImageObject(name, code, media, reports, ObjectKind::ImageButton)
{
}

void ImageButtonObject::create(const Fields& fields)
{
    Image1 = fields[6];
    ImageObject::create(fields);
}

const std::string& ImageButtonObject::pictureOfValue() const
{
    return leadingNumber(Value) == 1 ? Image1 : Image0;
}

void ImageButtonObject::set(ValueSetting& setting)
{
    Value = leadingNumber(setting.first) == 1 ? "1" : "0";
    setting.logsFailures = true;
    // A picture that is missing is looked for once, not on every data line.
    const QScopeGuard tried([this] { m_mediaPath = pictureOfValue(); });
    show(pictureOfValue());
}

void ImageButtonObject::release(QPointF point)
{
    Value = leadingNumber(Value) == 0 ? "1" : "0";
    showOrPlaceholder(pictureOfValue(), "frmmain.imgbutobj_mouseup");
    notePointer(point);
    m_code.run(*this);
}

} // namespace orvandel
