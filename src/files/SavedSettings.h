#pragma once

#include "core/KeywordTable.h"
#include "platform/SettingsStore.h"

namespace orvandel {

class InputBuffer;
class ObjectTable;
class Spans;
class TypePlotObj;
struct Latest;
struct Ranges;

/// "!SSET" and "!GSET": keep the objects' values and the axes in a named section of the settings store, and
/// queue the lines that bring them back.
class SavedSettings {
public:
    struct Needs {
        SettingsStore& store;
        InputBuffer& rawdatain;
        Latest& latest;
        const Ranges& ranges;
        const Spans& spans;
        const ObjectTable& objTable;
    };

    explicit SavedSettings(const Needs& needs)
        : m_needs(needs)
    {
    }

    void addInstructions(InstructionTable& table);

private:
    using Section = SettingsStore::Section;

    Section sectionNamed(Argument argument);
    std::string keyOf(const TypePlotObj& object, std::string_view property) const;
    void saveConfig(const Section& section);
    void getCOnfig(const Section& section);
    void restoreValue(const TypePlotObj& object, const std::string& value);
    void restoreAxes(const Section& section);

    Needs m_needs;
};

} // namespace orvandel
