#include "objects/ObjectTable.h"

#include "platform/Error.h"

#include <algorithm>
#include <ranges>

namespace orvandel {

std::size_t ObjectTable::numberOf(const TypePlotObj& object) const
{
    const auto place = std::ranges::find(m_objects, &object, &ObjectPointer::get);
    return place == m_objects.end() ? 0 : std::size_t(place - m_objects.begin()) + 1;
}

ObjectPointer ObjectTable::at(std::size_t number) const
{
    return number >= 1 && number <= objCount() ? m_objects[number - 1] : nullptr;
}

ObjectTable::Objects ObjectTable::named(std::string_view name) const
{
    const auto entry = m_byName.find(upper(name));
    return entry == m_byName.end() ? Objects() : entry->second;
}

ObjectTable::Objects ObjectTable::matching(std::string_view pattern) const
{
    if (!contains(pattern, '*'))
        return named(pattern);
    const auto start = before(pattern, '*');
    Objects matches;
    std::ranges::copy_if(m_objects, std::back_inserter(matches), [&](const ObjectPointer& object) {
        return startsWithNoCase(object->Name(), start);
    });
    return matches;
}

std::optional<std::string> ObjectTable::lookUp(std::string_view request) const
{
    if (m_objects.empty())
        return {};

    std::optional<std::string> answer;
    std::uint64_t answeredBy = 0;
    const auto ask = [&](const auto& objects) {
        for (const auto& object : objects) {
            if (object->m_serial < answeredBy)
                continue;
            if (auto value = object->lookUp(request)) {
                answer = std::move(value);
                answeredBy = object->m_serial;
            }
        }
    };
    ask(named(request));
    if (const auto dot = request.rfind('.'); dot != request.npos)
        ask(named(request.substr(0, dot)));
    // A control also answers to a name that merely contains its own, but Obj1 must not speak for Obj10.
    // From the last, so that only one has to answer: a control may answer by asking for a value in turn.
    if (!answer)
        ask(m_plugIns | std::views::reverse);
    return answer;
}

void ObjectTable::add(const ObjectPointer& object)
{
    if (isFull())
        throw Error(std::string(traitsOf(object->kind()).limitMessage));
    object->m_serial = ++m_lastSerial;
    m_objects.push_back(object);
    m_controlCount = objCount();
    curObj = object;
    if (object->kind() == ObjectKind::Button)
        defaultButton = object;
    reindex();
}

void ObjectTable::rename(TypePlotObj& object, std::string_view name)
{
    if (object.m_name == name)
        return;
    object.m_name = name;
    reindex();
}

void ObjectTable::remove(const TypePlotObj& object)
{
    const std::size_t number = numberOf(object);
    if (number == 0)
        return;
    at(number)->m_serial = 0;
    m_objects.erase(m_objects.begin() + std::ptrdiff_t(number - 1));
    reindex();
}

void ObjectTable::clear()
{
    for (const auto& object : m_objects)
        object->m_serial = 0;
    m_objects.clear();
    m_controlCount = 0;
    reindex();
}

void ObjectTable::reindex()
{
    // In the order of DataEvent.
    constexpr std::array<std::string_view, 3> nameParts = {"DA_", "DB_", "DM_"};

    m_byName.clear();
    m_dataDriven = {};
    m_plugIns.clear();
    for (const auto& object : m_objects) {
        const std::string name = upper(object->Name());
        m_byName[name].push_back(object);
        for (std::size_t event = 0; event < nameParts.size(); ++event) {
            if (contains(name, nameParts[event]))
                m_dataDriven[event].push_back(object);
        }
        if (object->kind() == ObjectKind::PlugIn)
            m_plugIns.push_back(object);
    }
    changed.notify();
}

} // namespace orvandel
