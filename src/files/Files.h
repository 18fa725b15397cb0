#pragma once

#include "files/Logs.h"

namespace orvandel {

/// Everything that keeps the user's measurements.
class Files {
public:
    explicit Files(const Logs::Needs& needs)
        : logs(needs)
    {
    }

    Logs logs;
};

} // namespace orvandel
