#include "objects/ObjectFactory.h"

#include "core/Reports.h"
#include "objects/kinds/BannerObject.h"
#include "objects/kinds/BarObject.h"
#include "objects/kinds/ButtonObject.h"
#include "objects/kinds/CheckObject.h"
#include "objects/kinds/DialObject.h"
#include "objects/kinds/DropObject.h"
#include "objects/kinds/ImageButtonObject.h"
#include "objects/kinds/LabelObject.h"
#include "objects/kinds/PlotAreaObject.h"
#include "objects/kinds/SliderObject.h"
#include "objects/kinds/StaticTextObject.h"
#include "objects/kinds/TextBoxObject.h"

namespace orvandel {

ObjectFactory::ObjectFactory(PlotObjects& objects, const PlotObjects::Needs& needs)
    : m_objects(objects)
    , m_needs(needs)
{
}

void ObjectFactory::create(const KindTraits& kind, const ObjectInstruction& instruction)
{
    if (m_objects.objTable.isFull()) {
        m_needs.reports.ErrLog(kind.limitMessage);
        return;
    }
    const ObjectPointer object = make(kind.kind, instruction.verb);
    object->create(instruction.fields);
    m_objects.objTable.add(object);
    object->created();
    if (kind.kind == ObjectKind::PlotArea)
        m_objects.objGrid(true);
}

ObjectPointer ObjectFactory::make(ObjectKind kind, std::string_view name)
{
    using enum ObjectKind;
    using std::make_shared;

    ObjectCode& code = m_objects.code;
    Reports& reports = m_needs.reports;
    switch (kind) {
    case Button:
        return make_shared<ButtonObject>(name, code, reports);
    case Check:
        return make_shared<CheckObject>(name, code);
    case List:
        return make_shared<ListObject>(name, code);
    case Drop:
        return make_shared<DropObject>(name, code, m_objects.metrics());
    case Text:
        return make_shared<TextBoxObject>(name, code, textObjDirty);
    case StaticText:
        return make_shared<StaticTextObject>(name);
    case Label:
        return make_shared<LabelObject>(name, code);
    case Banner:
        return make_shared<BannerObject>(name);
    case VSlider:
    case HSlider:
        return make_shared<SliderObject>(kind, name, code);
    case Meter:
    case Gauge:
        return make_shared<DialObject>(kind, name, code, m_objects.metrics(), m_needs.ranges);
    case HBar:
    case VBar:
        return make_shared<BarObject>(kind, name);
    case Image:
        return make_shared<ImageObject>(name, code, m_objects.media, reports);
    case ImageButton:
        return make_shared<ImageButtonObject>(name, code, m_objects.media, reports);
    case PlotArea:
        return make_shared<PlotAreaObject>(name,
                                           PlotAreaObject::Needs{code, m_objects.metrics(), m_needs.ranges,
                                                                 m_needs.plot, m_needs.rawdatain, reports});
    case PlugIn:
        break;
    }
    throw Error::invalidArgument();
}

} // namespace orvandel
