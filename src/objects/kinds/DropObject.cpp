#include "objects/kinds/DropObject.h"

#include "objects/ObjectCode.h"
#include "objects/PanelMetrics.h"

namespace orvandel {

DropObject::DropObject(std::string_view name, ObjectCode& code, const PanelMetrics& metrics)
    : ListObject(name, code, ObjectKind::Drop)
    , m_metrics(metrics)
{
    m_text = "dropObj";
}

void DropObject::create(const Fields& fields)
{
    ListObject::create(fields);
    if (!items().empty())
        selectQuietly(int(items().size()) - 1);
    Value = m_text;
}

QRectF DropObject::bounds() const
{
    const double pixels = std::round(font.pixelSize(m_metrics) * 1.25) + 8;
    return {Left, Top, Width, 100 * pixels / m_metrics.size.height()};
}

void DropObject::picked()
{
    Value = m_text;
    m_code.run(*this, {.setsMeName = true});
}

void DropObject::pick(int index)
{
    if (index < 0 || index >= int(items().size()))
        return;
    selectQuietly(index);
    picked();
}

void DropObject::type(std::string_view text)
{
    m_index = -1;
    m_text = text;
}

void DropObject::leave()
{
    Value = m_text;
    m_code.run(*this);
    if (find(Value) < 0 && !isFull())
        AddItem(Value);
    if (const int index = find(Value); index >= 0)
        selectQuietly(index);
}

} // namespace orvandel
