#include "objects/ObjectVerbs.h"

#include "core/Reports.h"
#include "core/Variables.h"
#include "macro/LookupFile.h"
#include "macro/Substitution.h"
#include "objects/ObjectDrawing.h"
#include "objects/ObjectSnapshots.h"
#include "objects/kinds/ListObject.h"
#include "objects/kinds/PlotAreaObject.h"
#include "objects/kinds/StaticTextObject.h"
#include "platform/Number.h"

namespace orvandel {

namespace {

/// Applies `change` to those of `objects` that are of a class, and lets their widgets show what it did,
/// even if it fails half-way.
template <class Class = TypePlotObj>
void changeEach(const ObjectTable::Objects& objects, auto change)
{
    for (const auto& object : objects) {
        if (auto* ofClass = dynamic_cast<Class*>(object.get())) {
            object->refresh();
            change(*ofClass);
        }
    }
}

bool toTruth(std::string_view field)
{
    if (equalsNoCase(trim(field), "True"))
        return true;
    return !equalsNoCase(trim(field), "False") && toNumber(field) != 0;
}

} // namespace

ObjectVerbs::ObjectVerbs(PlotObjects& objects, const PlotObjects::Needs& needs, ObjectDrawing& drawing,
                         ObjectSnapshots& snapshots)
    : m_objects(objects)
    , m_needs(needs)
    , m_drawing(drawing)
    , m_snapshots(snapshots)
{
}

void ObjectVerbs::apply(Instruction instruction)
{
    struct Verb {
        std::string_view word;
        void (ObjectVerbs::*carryOut)(Instruction);
        std::string_view shortForm;
    };
    static constexpr Verb verbs[] = {
        {"SET", &ObjectVerbs::set},
        {"DRAW", &ObjectVerbs::draw, "D"},
        {"ADD", &ObjectVerbs::add, "A"},
        {"CLEAR", &ObjectVerbs::clear, "CLR"},
        {"CODE", &ObjectVerbs::setCode, "C"},
        {"DELETE", &ObjectVerbs::erase, "DEL"},
        {"FONT", &ObjectVerbs::setFont, "F"},
        {"GRID", &ObjectVerbs::grid},
        {"INDEX", &ObjectVerbs::selectItem, "I"},
        {"INSERT", &ObjectVerbs::insertItem},
        {"MOVE", &ObjectVerbs::move, "M"},
        {"REMOVE", &ObjectVerbs::removeItem, "R"},
        {"RUN", &ObjectVerbs::run},
        {"SF", &ObjectVerbs::setFocus},
        {"SNAP", &ObjectVerbs::snap},
        {"TIP", &ObjectVerbs::setTip},
        {"TRANSPARENT", &ObjectVerbs::makeTransparent},
        {"UPDATE", &ObjectVerbs::setUpdate, "U"},
        {"VISIBLE", &ObjectVerbs::setVisible, "V"},
    };

    const std::string written = replaceAll(instruction.verb, "&", m_needs.variables.macPointer);
    for (const Verb& verb : verbs) {
        if (equalsNoCase(written, verb.word) ||
            (!verb.shortForm.empty() && equalsNoCase(instruction.verb, verb.shortForm)))
            return (this->*verb.carryOut)(instruction);
    }
    setProperty(instruction, written);
}

ObjectTable::Objects ObjectVerbs::matching(Instruction instruction) const
{
    return m_objects.objTable.matching(instruction.target);
}

ObjectTable::Objects ObjectVerbs::required(Instruction instruction) const
{
    auto objects = matching(instruction);
    if (objects.empty())
        m_needs.reports.ErrLog(concat(" Plot Object ", instruction.target, " not defined"));
    return objects;
}

ObjectTable::Objects ObjectVerbs::named(Instruction instruction) const
{
    return m_objects.objTable.named(instruction.target);
}

ObjectTimer* ObjectVerbs::timerNamed(std::string_view name) const
{
    if (equalsNoCase(name, "oTimer0"))
        return &m_objects.PTimer[0];
    return equalsNoCase(name, "oTimer1") ? &m_objects.PTimer[1] : nullptr;
}

void ObjectVerbs::set(Instruction instruction)
{
    if (equalsNoCase(instruction.target, "oBack"))
        m_objects.oBack.set(instruction.fields);
    else if (auto* timer = timerNamed(instruction.target))
        timer->setInterval(toNumber(instruction.fields[0]));

    ValueSetting setting{instruction.value, instruction.fields, std::string(instruction.fields[0])};
    for (const auto& object : matching(instruction)) {
        object->refresh();
        try {
            object->set(setting);
        } catch (const Error& error) {
            if (!setting.logsFailures)
                throw;
            m_needs.reports.ErrTrap(plotObjPlace, error.what());
        }
        if (setting.ended)
            return;
    }
}

void ObjectVerbs::setCode(Instruction instruction)
{
    const std::pair<std::string_view, std::string&> specialCodes[] = {
        {"oBack", m_objects.oBack.oBackCode},  {"oAnalog", m_objects.oAnalogCode},
        {"oReset", m_objects.oResetCode},      {"oTimer0", m_objects.PTimer[0].Code},
        {"oTimer1", m_objects.PTimer[1].Code},
    };
    for (const auto& [name, code] : specialCodes) {
        if (equalsNoCase(instruction.target, name))
            code = instruction.value;
    }
    for (const auto& object : matching(instruction))
        object->Code = instruction.value;
}

void ObjectVerbs::setUpdate(Instruction instruction)
{
    for (const auto& object : matching(instruction))
        object->setUpdate(instruction.verb, instruction.value);
}

void ObjectVerbs::setTip(Instruction instruction)
{
    const std::string substituted = m_needs.substitution.substituted(instruction.text);
    changeEach(matching(instruction), [&](TypePlotObj& object) { object.setTip(after(substituted, '=')); });
}

void ObjectVerbs::setFont(Instruction instruction)
{
    const Fields& fields = instruction.fields;
    changeEach(matching(instruction), [&](TypePlotObj& object) {
        if (!object.hasFont() && !(isBlank(fields[0]) && isBlank(fields[2]) && isBlank(fields[3])))
            throw Error("The object has no font");
        if (!isBlank(fields[0]))
            object.font.FontName = fields[0];
        if (!isBlank(fields[1]))
            object.font.FontSize = toInt16(fields.number(1));
        if (!isBlank(fields[2]))
            object.font.FontBold = fields.number(2) != 0;
        if (!isBlank(fields[3]))
            object.font.FontItalic = fields.number(3) != 0;
    });
}

void ObjectVerbs::setFocus(Instruction instruction)
{
    for (const auto& object : named(instruction)) {
        if (!object->Visible || !object->takesFocus())
            throw Error("The object cannot take the focus");
        m_objects.focusRequested.notify(object);
    }
}

void ObjectVerbs::setVisible(Instruction instruction)
{
    changeEach(required(instruction),
               [&](TypePlotObj& object) { object.Visible = toTruth(instruction.fields[0]); });
}

void ObjectVerbs::setProperty(Instruction instruction, std::string_view property)
{
    bool isKnown = false;
    changeEach(named(instruction),
               [&](TypePlotObj& object) { isKnown |= object.setProperty(property, instruction.value); });
    if (!isKnown) {
        m_needs.reports.ErrLog(concat(" Plot Object type ", instruction.target, " or function ",
                                      upper(property), " not defined"));
    }
}

void ObjectVerbs::move(Instruction instruction)
{
    const Fields& fields = instruction.fields;
    changeEach(required(instruction), [&](TypePlotObj& object) {
        if (!fields[0].empty())
            object.Left = toSingle(toNumber(fields[0]));
        if (!fields[1].empty())
            object.Top = toSingle(100 - toNumber(fields[1]));
        if (!fields[2].empty())
            object.resize(toNumber(fields[2]), object.Height);
        if (!fields[3].empty())
            object.resize(object.Width, toNumber(fields[3]));
        object.placed();
    });
}

void ObjectVerbs::run(Instruction instruction)
{
    for (const auto& object : required(instruction))
        m_objects.code.run(*object, {.breakInAnyCase = true, .nameInAnyCase = true});
}

void ObjectVerbs::clear(Instruction instruction)
{
    changeEach(required(instruction), [&](TypePlotObj& object) { object.clear(instruction.fields); });
}

void ObjectVerbs::erase(Instruction instruction)
{
    if (m_drawing.isDrawing())
        throw Error("A drawing cannot delete objects");
    for (const auto& object : matching(instruction))
        m_objects.objTable.remove(*object);
}

void ObjectVerbs::snap(Instruction instruction)
{
    if (const auto objects = matching(instruction); !objects.empty())
        m_snapshots.take(*objects.front(), instruction.fields[0]);
}

void ObjectVerbs::selectItem(Instruction instruction)
{
    changeEach<ListObject>(named(instruction),
                           [&](ListObject& list) { list.select(leadingNumber(instruction.value) - 1); });
}

void ObjectVerbs::insertItem(Instruction instruction)
{
    changeEach<ListObject>(named(instruction),
                           [&](ListObject& list) { list.insertAtSelection(instruction.value); });
}

void ObjectVerbs::removeItem(Instruction instruction)
{
    const std::string position = replaceAll(instruction.value, "=", "");
    changeEach(named(instruction), [&](TypePlotObj& object) {
        auto* list = dynamic_cast<ListObject*>(&object);
        if (!list)
            throw Error("The object has no items");
        list->remove(isBlank(position) ? list->ListIndex() + 1 : leadingNumber(position));
    });
}

void ObjectVerbs::add(Instruction instruction)
{
    if (containsNoCase(instruction.text, ":TABLE"))
        return loadTable(instruction);
    const auto objects = named(instruction);
    changeEach<ListObject>(objects, [&](ListObject& list) { list.add(instruction.value); });
    changeEach<StaticTextObject>(
        objects, [&](StaticTextObject& box) { box.append(withLineBreaks(instruction.value)); });
}

void ObjectVerbs::loadTable(Instruction instruction)
{
    const auto items = [&] {
        constexpr std::string_view ending = ":TABLE";
        auto section = trim(instruction.value);
        if (endsWithNoCase(section, ending))
            section.remove_suffix(ending.size());
        return m_needs.lookupFile.items(section);
    };
    const auto objects = named(instruction);
    changeEach<ListObject>(objects, [&](ListObject& list) { list.load(items()); });
    changeEach<StaticTextObject>(objects, [&](StaticTextObject& box) {
        if (const auto lines = items(); !lines.empty())
            box.append(concat(join(lines, lineEnd), lineEnd));
    });
}

void ObjectVerbs::grid(Instruction instruction)
{
    changeEach<PlotAreaObject>(matching(instruction),
                               [&](PlotAreaObject& area) { area.grid(instruction.fields); });
}

void ObjectVerbs::makeTransparent(Instruction instruction)
{
    changeEach<PlotAreaObject>(named(instruction),
                               [](PlotAreaObject& area) { area.picture().transparent = true; });
}

void ObjectVerbs::draw(Instruction instruction)
{
    m_drawing.draw(instruction);
}

} // namespace orvandel
