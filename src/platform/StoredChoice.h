#pragma once

#include "platform/SerialSettings.h"
#include "platform/SettingsStore.h"

#include <span>

namespace orvandel {

/// A choice from a list, stored by its position. For a text that is none of the items that is -1, and the
/// text is stored beside it.
struct StoredChoice {
    std::string_view name;
    std::span<const std::string_view> items;
    std::size_t defaultPosition;

    std::string load(const SettingsStore::Section& stored) const;
    void save(const SettingsStore::Section& stored, std::string_view text) const;
};

inline constexpr std::string_view numberedPortChoices[] = {"COM 1", "COM 2", "COM 3", "COM 4", "COM 5",
                                                           "COM 6", "COM 7", "COM 8", "COM 9"};

inline constexpr StoredChoice storedPort{"Port", numberedPortChoices, 0};
inline constexpr StoredChoice storedBaud{"Baud", baudChoices, 5};
inline constexpr StoredChoice storedBits{"Bits", bitsChoices, 4};
inline constexpr StoredChoice storedParity{"Parity", parityChoices, 0};
inline constexpr StoredChoice storedStopBits{"StopBits", stopBitsChoices, 0};

} // namespace orvandel
