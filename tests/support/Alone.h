#pragma once

#include <QProcessEnvironment>

#include <chrono>

namespace orvandel {

/// Whether this process runs the test in hand alone, as runAlone() starts it.
bool runsAlone();
/// Runs the test in hand again, alone, in a process of its own whose environment is this one's with `added`,
/// and takes on its verdict. For what a process can have only once, such as its session bus or its display.
void runAlone(const QProcessEnvironment& added = {},
              std::chrono::seconds patience = std::chrono::seconds(60));

} // namespace orvandel
