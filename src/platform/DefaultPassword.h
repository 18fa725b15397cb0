#pragma once

#include "platform/SettingsStore.h"

#include <optional>
#include <string>

namespace orvandel {

/// Why the settings file's default password is not known, where it is not: the file is there but could not
/// be read, or holds the setting where it is not read. An empty password box then stands for no password at
/// all in either program, since the built-in one would let in whoever knows it, in place of the user's own.
struct UnknownDefaultPassword {
    /// For a log, in a few words.
    std::string summary;
    /// For the user, as a sentence.
    std::string reason;
};

/// Nothing where the file was read and holds the setting, if at all, in its own section, or is not there.
std::optional<UnknownDefaultPassword> unknownDefaultPassword(SettingsStore& store);

} // namespace orvandel
