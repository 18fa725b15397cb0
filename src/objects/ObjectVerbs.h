#pragma once

#include "objects/PlotObjects.h"

namespace orvandel {

/// The verbs that instructions apply to existing objects and to the special ones.
class ObjectVerbs {
public:
    ObjectVerbs(PlotObjects& objects, const PlotObjects::Needs& needs, ObjectDrawing& drawing,
                ObjectSnapshots& snapshots);

    /// A failure throws; the objects handled before it keep their change.
    void apply(const ObjectInstruction& instruction);

private:
    using Instruction = const ObjectInstruction&;

    void set(Instruction instruction);
    void setCode(Instruction instruction);
    void setUpdate(Instruction instruction);
    void setTip(Instruction instruction);
    void setFont(Instruction instruction);
    void setFocus(Instruction instruction);
    void setVisible(Instruction instruction);
    void setProperty(Instruction instruction, std::string_view property);
    void move(Instruction instruction);
    void run(Instruction instruction);
    void clear(Instruction instruction);
    void erase(Instruction instruction);
    void snap(Instruction instruction);

    void selectItem(Instruction instruction);
    void insertItem(Instruction instruction);
    void removeItem(Instruction instruction);
    void add(Instruction instruction);
    void loadTable(Instruction instruction);

    void grid(Instruction instruction);
    void makeTransparent(Instruction instruction);
    void draw(Instruction instruction);

    /// The objects that the target addresses, a "*" in it being the wildcard.
    ObjectTable::Objects matching(Instruction instruction) const;
    /// The same, with a report if there is none.
    ObjectTable::Objects required(Instruction instruction) const;
    ObjectTable::Objects named(Instruction instruction) const;
    ObjectTimer* timerNamed(std::string_view name) const;

    PlotObjects& m_objects;
    const PlotObjects::Needs& m_needs;
    ObjectDrawing& m_drawing;
    ObjectSnapshots& m_snapshots;
};

} // namespace orvandel
