#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

/// How a port is to be opened, in the words of the lists below or as typed. Opening checks them.
struct SerialSettings {
    /// "COM n" for the system's n-th built-in port, or the path of a terminal device.
    std::string port = "COM 1";
    std::string baud = "9600";
    std::string parity = "N";
    std::string bits = "8";
    std::string stopBits = "1";
    bool hardwareHandshake = false;

    bool operator==(const SerialSettings&) const = default;
};

// Stored settings name these by position, so the order is fixed.
inline constexpr std::string_view baudChoices[] = {"300",   "600",   "1200",  "2400",  "4800", "9600",
                                                   "14400", "19200", "28800", "38400", "56000"};
inline constexpr std::string_view parityChoices[] = {"N", "E", "O"};
inline constexpr std::string_view bitsChoices[] = {"4", "5", "6", "7", "8"};
inline constexpr std::string_view stopBitsChoices[] = {"1", "1.5", "2"};

/// "COM 1" to "COM `numbered`", then the devices that are present now.
std::vector<std::string> portChoices(int numbered);

/// The device that a port text names; fails if it names none.
std::string devicePath(std::string_view port);

} // namespace orvandel
