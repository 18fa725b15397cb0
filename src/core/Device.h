#pragma once

#include <string_view>

namespace orvandel {

/// The microcontroller, for those who only answer it.
class Device {
public:
    virtual ~Device() = default;

    /// Sends one line, or one byte in binary mode. Does nothing while disconnected.
    virtual void sendata(std::string_view strout) = 0;
};

} // namespace orvandel
