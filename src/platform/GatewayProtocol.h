#pragma once

// What the gateway and its client say to each other. The client opens with the password and the gateway
// answers with a verdict; after that, bytes pass unchanged. None of these texts has a line end.

#include <string_view>

namespace orvandel {

inline constexpr std::string_view gatewayWelcome = "Welcome to MIRDAX";
inline constexpr std::string_view gatewayRefusal = "Failed Connect";
/// What every notice of the gateway begins with.
inline constexpr std::string_view gatewayNotice = "TCPMsg:";
/// The one notice there is: the connection's time is up, and the gateway hangs up two seconds later.
inline constexpr std::string_view gatewayTimeoutNotice = "TCPMsg:Timeout--Connection closed!!!";

inline constexpr std::string_view defaultGatewayPort = "9001";

/// The setting that stands in for an empty password box, in both programs, and its value until it is set.
inline constexpr std::string_view defaultPasswordSetting = "DefaultPassword";
inline constexpr std::string_view defaultGatewayPassword = "QUILLBrim";
/// The password goes on the wire one byte a character, as an older copy of either program expects, so a
/// character beyond Latin-1 cannot be carried. Each program refuses it where it is typed or read.
inline constexpr std::string_view passwordCharacterRule =
    "A password can hold only Latin-1 characters (Western European letters, digits and signs).";

} // namespace orvandel
