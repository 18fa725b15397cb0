#pragma once

#include "core/Options.h"
#include "core/Reports.h"

namespace orvandel {

/// Runs a step of a line. After its failure the line goes on, unless "Stop plot on errors" is on: then the
/// failure is left to the pump.
void attemptUnlessErrorsStop(const InputOptions& options, Reports& reports, auto step)
{
    if (options.mnuErrorStop)
        step();
    else
        reports.attempt(step);
}

} // namespace orvandel
