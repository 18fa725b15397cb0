#include "objects/ObjectFactory.h"

#include "core/Reports.h"
#include "objects/hosting/PluginObject.h"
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
    if (!hasRoomFor(kind.kind))
        return;
    const ObjectPointer object = make(kind.kind, instruction.verb);
    object->create(instruction.fields);
    m_objects.objTable.add(object);
    object->created();
    if (kind.kind == ObjectKind::PlotArea)
        m_objects.objGrid(true);
}

void ObjectFactory::createPlugIn(const ObjectInstruction& instruction)
{
    constexpr int mostCreations = 100;
    if (!hasRoomFor(ObjectKind::PlugIn))
        return;
    if (plugInCtlCount == mostCreations)
        throw Error::outOfRange();
    ++plugInCtlCount;
    if (!m_objects.plugIns.permit("Added controls are being used and may risk\r\n"
                                  "security of your system if not from a known source. \r\nUse controls?"))
        throw Error("The control was refused");

    // The report of the instruction does not say why a file did not load, so the reason goes before it.
    std::shared_ptr<PluginObject> object;
    if (!m_needs.reports.attempt([&] {
            object = std::make_shared<PluginObject>(instruction.target, instruction.verb, m_objects, m_needs);
        }))
        throw Error("The control could not be made");
    object->create(instruction.fields);
    m_objects.objTable.add(object);
    object->call(&PluginControl::init, int(m_objects.objTable.numberOf(*object)), instruction.value);
}

bool ObjectFactory::hasRoomFor(ObjectKind kind)
{
    if (m_objects.objTable.isFull())
        m_needs.reports.ErrLog(traitsOf(kind).limitMessage);
    return !m_objects.objTable.isFull();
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
