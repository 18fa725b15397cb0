#pragma once

#include "platform/SettingsStore.h"
#include "platform/Value.h"

#include <optional>

namespace orvandel {

class Reports;
class ValueTable;
struct DataBoxes;
struct Latest;
struct MacroNeeds;
struct Statistics;
struct Variables;

/// Turns a value name into its value: the fixed names of the ValueTable, the indexed families, the settings
/// that macros keep, and whatever the table's lookups answer.
class NamedValues {
public:
    explicit NamedValues(const MacroNeeds& needs);

    /// "&" stands for the value pointer. A name that means nothing comes back as its own value.
    /// A failure throws "Error returning macro value " and the name.
    Value macValues(std::string_view Tstr) const;

    /// What "!SREG" stores and "GREG;" names read.
    const SettingsStore::Section& userSettings() const { return m_userSettings; }

private:
    Value find(const std::string& name) const;
    std::optional<std::string> familyValue(std::string_view name) const;
    std::string parseField(std::string_view index) const;

    const ValueTable& m_table;
    const Variables& m_variables;
    const Statistics& m_statistics;
    const DataBoxes& m_dataBoxes;
    const Latest& m_latest;
    Reports& m_reports;
    SettingsStore::Section m_userSettings;
    /// The last failure to read a parse field that the error log was told of; empty after a success.
    mutable std::string m_parseFailure;
};

} // namespace orvandel
