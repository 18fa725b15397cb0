#pragma once

#include "objects/TypePlotObj.h"
#include "platform/Setting.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace orvandel {

/// The kinds of line that make objects run their code: those with "DA_", "DB_" or "DM_" in their names.
enum class DataEvent { Analog, Digital, Message };

/// The plot objects in the order of creation. Finding them by name or by event costs the same however many
/// others there are.
class ObjectTable {
public:
    using Objects = std::vector<ObjectPointer>;

    static constexpr std::size_t capacity = 128;

    const Objects& objects() const { return m_objects; }
    std::size_t objCount() const { return m_objects.size(); }
    bool isFull() const { return objCount() >= capacity; }
    /// The object's place, counted from 1; 0 if it is not in the table.
    std::size_t numberOf(const TypePlotObj& object) const;
    /// The object at such a place, or null.
    ObjectPointer at(std::size_t number) const;

    // These return copies, in table order, so that a walk over them survives changes to the table.

    /// Names are compared without regard to case, and several objects may share one.
    Objects named(std::string_view name) const;
    /// The same, but "text*" stands for every name that begins with the text.
    Objects matching(std::string_view pattern) const;

    const Objects& drivenBy(DataEvent event) const { return m_dataDriven[std::size_t(event)]; }
    /// The answer of the last object in the table that knows the named value `request`. An object that
    /// is named exactly goes before the plug-in controls whose names only lie inside it.
    std::optional<std::string> lookUp(std::string_view request) const;

    /// Adds an object and selects it. Fails when the table is full.
    void add(const ObjectPointer& object);
    void rename(TypePlotObj& object, std::string_view name);
    void remove(const TypePlotObj& object);
    void clear();

    /// The count that numbers dropped objects. Removing one does not lower it.
    std::size_t controlCount() const { return m_controlCount; }

    /// The object that is selected for editing.
    ObjectHandle curObj;
    /// While it is off, the mouse drags objects instead of working them.
    Setting<bool> objLock = true;
    /// The button that Enter presses.
    ObjectHandle defaultButton;

    /// An object was added, renamed or removed.
    Signal<> changed;

private:
    void reindex();

    Objects m_objects;
    std::unordered_map<std::string, Objects> m_byName;
    std::array<Objects, 3> m_dataDriven;
    Objects m_plugIns;
    std::size_t m_controlCount = 0;
    std::uint64_t m_lastSerial = 0;
};

} // namespace orvandel
