#include "objects/hosting/PluginObject.h"

#include "core/InputBuffer.h"
#include "core/Reports.h"
#include "macro/NamedValues.h"

#include <QWidget>

namespace orvandel {

PluginObject::PluginObject(std::string_view typeWord, std::string_view name, PlotObjects& objects,
                           const PlotObjects::Needs& needs)
    : TypePlotObj(ObjectKind::PlugIn, name)
    , m_typeWord(trim(replaceAll(upper(typeWord), "POBJ:", "")))
    , m_objects(objects)
    , m_needs(needs)
    , m_tick(needs.clock, [] {})
    , m_control(objects.plugIns.create(trim(replaceAll(m_typeWord, "_OBJ", "")), *this))
{
}

std::unique_ptr<QWidget> PluginObject::createFace()
{
    std::unique_ptr<QWidget> face;
    m_needs.reports.attempt([&] { face = call(&PluginControl::createFace); });
    return face;
}

std::vector<std::string> PluginObject::propertyNames() const
{
    std::vector<std::string> names;
    for (const int row : rowsWith())
        names.push_back(call(&PluginControl::GetControlPropName, row));
    return names;
}

std::vector<PluginObject::Property> PluginObject::initProperties() const
{
    std::vector<Property> properties;
    for (const int row : rowsWith(&PluginControl::GetControlPropInit)) {
        const auto name = call(&PluginControl::GetControlPropName, row);
        properties.push_back({name, call(&PluginControl::GetControlProp, name)});
    }
    return properties;
}

std::vector<PluginObject::Property> PluginObject::storedProperties() const
{
    std::vector<Property> properties;
    for (const int row : rowsWith(&PluginControl::GetControlSaveReg))
        properties.push_back(
            {call(&PluginControl::GetControlPropName, row), call(&PluginControl::GetControlPropByNum, row)});
    return properties;
}

std::vector<int> PluginObject::rowsWith(bool (PluginControl::*flag)(int)) const
{
    std::vector<int> rows;
    for (int row = 0, last = call(&PluginControl::GetControlPropNumber); row <= last; ++row) {
        if (!call(&PluginControl::GetControlPropName, row).empty() && (!flag || call(flag, row)))
            rows.push_back(row);
    }
    return rows;
}

void PluginObject::create(const Fields& fields)
{
    TypePlotObj::create(fields);
    resize(isBlank(fields[2]) ? call(&PluginControl::defaultWidth) : Width,
           isBlank(fields[3]) ? call(&PluginControl::defaultHeight) : Height);
    // A control dropped near an edge would have its last elements cut off. One whose size was given is where
    // it was meant to be.
    if (isBlank(fields[2]))
        Left = std::min(Left, std::max(0.0, 100 - Width));
    if (isBlank(fields[3]))
        Top = std::min(Top, std::max(0.0, 100 - Height));
}

void PluginObject::set(ValueSetting& setting)
{
    call(&PluginControl::setString, setting.text);
}

void PluginObject::setTip(std::string_view tip)
{
    TypePlotObj::setTip(tip);
    call(&PluginControl::setControlTip, tip);
}

bool PluginObject::setProperty(std::string_view name, std::string_view value)
{
    return call(&PluginControl::SetControlProp, name, value);
}

// A control's own property "Update" is saved under the same word as the verb. The bars tell the two apart.
void PluginObject::setUpdate(std::string_view verb, std::string_view text)
{
    const auto isVerb = [&](const std::string& name) { return equalsNoCase(name, verb); };
    if (equalsNoCase(verb, "UPDATE") && contains(text, '|') && std::ranges::any_of(propertyNames(), isVerb))
        setProperty(verb, text);
    else
        TypePlotObj::setUpdate(verb, text);
}

// A control answers for every name that holds its own. Lest one called "A" take its own "AINVAL0" for that,
// it is asked during its own request only by its exact name, and never while it is answering.
std::optional<std::string> PluginObject::lookUp(std::string_view request) const
{
    const bool isMeant =
        m_asking ? equalsNoCase(before(request, '.'), Name()) : containsNoCase(request, Name());
    if (m_answering || !isMeant)
        return {};
    const QScopedValueRollback answering(m_answering, true);
    return call(&PluginControl::GetControlProp, contains(request, '.') ? after(request, '.') : "DEFAULT");
}

std::string PluginObject::macValues(std::string_view name)
{
    const QScopedValueRollback asking(m_asking, true);
    return m_needs.namedValues.macValues(name).text();
}

void PluginObject::QueueFront(std::string_view text)
{
    // A widget can keep a deleted object, and so its control's timers, alive for a while.
    if (!isInTable() || !admitsOwnLines())
        return;
    m_needs.rawdatain.QueueFront(text);
    // Its timers go on under a dialog, while no line is taken.
    m_needs.rawdatain.makeRoom();
}

void PluginObject::LogError(std::string_view text)
{
    if (isInTable())
        m_needs.reports.ErrLog(text);
}

int PluginObject::getControlNum()
{
    return int(m_objects.objTable.objCount());
}

PluginHost::ObjectInfo PluginObject::getControls(int num)
{
    const auto object = m_objects.objTable.at(std::size_t(num));
    return object ? ObjectInfo{object->pType(), object->Name()} : ObjectInfo();
}

void PluginObject::Load_Obj_Edit()
{
    if (const auto self = m_objects.objTable.at(m_objects.objTable.numberOf(*this)))
        m_objects.Load_Obj_Edit(self);
}

void PluginObject::runControlCode()
{
    if (admitsOwnLines())
        m_objects.code.run(*this);
}

// A control's timers go on under a dialog, while no line is taken. Their ticks are not to pile up there, to
// be run all at once when it closes, so a tick queues nothing until a line has been taken since the last did.
// What the control queues while the program is calling it, as on new data, always goes.
bool PluginObject::admitsOwnLines()
{
    if (m_calls > 0)
        return true;
    if (!m_tick.isRunning()) {
        m_tickAdmitted = m_needs.rawdatain.admitsTick(this);
        m_tick.startOnce(0ms);
    }
    return m_tickAdmitted;
}

} // namespace orvandel
