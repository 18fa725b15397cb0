#include "objects/faces/DialFace.h"

#include "objects/faces/GaugeFace.h"
#include "objects/faces/MeterFace.h"
#include "platform/Number.h"
#include "platform/Text.h"

namespace orvandel {

DialFace::DialFace(const DialScale& scale, QSizeF size)
    : m_scale(scale)
    , m_size(size)
{
}

QString DialFace::labelAt(double fraction) const
{
    return toQString(singleText(std::lerp(m_scale.minimum, m_scale.maximum, fraction)));
}

std::unique_ptr<DialFace> makeDialFace(ObjectKind kind, const DialScale& scale, QSizeF size)
{
    if (kind == ObjectKind::Meter)
        return std::make_unique<MeterFace>(scale, size);
    return std::make_unique<GaugeFace>(scale, size);
}

} // namespace orvandel
