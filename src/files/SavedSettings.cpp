#include "files/SavedSettings.h"

#include "core/InputBuffer.h"
#include "core/Ranges.h"
#include "core/Variables.h"
#include "files/ObjectBlock.h"
#include "objects/ObjectTable.h"
#include "objects/hosting/PluginObject.h"
#include "platform/Error.h"
#include "platform/Number.h"
#include "plot/Spans.h"

namespace orvandel {

namespace {

std::vector<PluginObject::Property> storedProperties(const TypePlotObj& object)
{
    const auto* control = dynamic_cast<const PluginObject*>(&object);
    return control ? control->storedProperties() : std::vector<PluginObject::Property>();
}

} // namespace

void SavedSettings::addInstructions(InstructionTable& table)
{
    table.add("SSET", [this](Argument a) { saveConfig(sectionNamed(a)); });
    table.add("GSET", [this](Argument a) { getCOnfig(sectionNamed(a)); });
}

SavedSettings::Section SavedSettings::sectionNamed(Argument argument)
{
    if (argument.trimmed().empty())
        throw Error("The settings need a name");
    return m_needs.store.foreignSection(argument.trimmed());
}

std::string SavedSettings::keyOf(const TypePlotObj& object, std::string_view property) const
{
    return concat(std::to_string(m_needs.objTable.numberOf(object)), '_', property);
}

void SavedSettings::saveConfig(const Section& section)
{
    for (const auto objects = m_needs.objTable.objects(); const auto& object : objects) {
        section.save(object->Name(), object->Value);
        for (const auto& [name, value] : storedProperties(*object))
            section.save(keyOf(*object, name), value);
    }
    const Ranges& ranges = m_needs.ranges;
    section.saveNumber("AMAX", ranges.AMAX);
    section.saveNumber("AMIN", ranges.AMIN);
    section.save("TMIN", *m_needs.spans.txtTimeMin);
    section.saveNumber("TMAX", ranges.TMAX);
    section.saveBool("RTIM", ranges.mnuRealTime);
    section.saveBool("LOGY", ranges.mnuLogY);
    section.save("XLBL", *ranges.xLabel);
    section.save("YLBL", *ranges.Aunits);
}

void SavedSettings::getCOnfig(const Section& section)
{
    for (const auto objects = m_needs.objTable.objects(); const auto& object : objects) {
        for (const auto& property : storedProperties(*object)) {
            if (const auto value = section.get(keyOf(*object, property.name)); !value.empty())
                object->setProperty(property.name, value);
        }
        restoreValue(*object, onOneLine(section.get(object->Name())));
    }
    restoreAxes(section);
    m_needs.rawdatain.makeRoom();
}

void SavedSettings::restoreValue(const TypePlotObj& object, const std::string& value)
{
    // Setting an image names its file, which its value is not.
    if (value.empty() || object.kind() == ObjectKind::Image)
        return;
    const auto& name = object.Name();
    // On a built-in kind, what follows a comma would be taken for a colour or a limit.
    if (object.kind() == ObjectKind::StaticText && contains(value, ','))
        m_needs.rawdatain.addRaw(concat("!O ", name, ".Clear\r!O ", name, ".ADD=", value));
    else
        m_needs.rawdatain.addRaw(
            concat("!O ", name, '=', object.kind() == ObjectKind::PlugIn ? value : before(value, ',')));
    if (object.kind() == ObjectKind::Text) {
        m_needs.latest.meName = name;
        m_needs.rawdatain.append(replaceAllNoCase(replaceAll(object.Code, "(ER)", "\r"), "(ME)", name));
    }
}

void SavedSettings::restoreAxes(const Section& section)
{
    const auto restore = [&](std::string_view keyword, auto argumentOf) {
        if (const auto stored = section.get(keyword); !stored.empty())
            m_needs.rawdatain.append(concat('!', keyword, ' ', argumentOf(stored)));
    };
    const auto asSwitch = [](const std::string& stored) { return stored == "True" ? '1' : '0'; };
    // Each end of the time range is stored in the unit that the other's instruction takes.
    const double unit = m_needs.ranges.timeDivisor;
    restore("AMAX", onOneLine);
    restore("AMIN", onOneLine);
    restore("TMAX", [&](const auto& seconds) { return numberText(divide(leadingNumber(seconds), unit)); });
    restore("TMIN", [&](const auto& units) { return numberText(checked(leadingNumber(units) * unit)); });
    restore("RTIM", asSwitch);
    restore("LOGY", asSwitch);
    restore("XLBL", onOneLine);
    restore("YLBL", onOneLine);
}

} // namespace orvandel
