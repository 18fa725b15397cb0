#pragma once

// What keeps a run from doing harm, and ends the process with a report when it tries.

#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

/// From now on the process can open no socket, to a host or a printer, and start no program. If it is root,
/// it becomes nobody and takes `sandbox` along. Call it before there is a second thread.
void confineTo(const std::string& sandbox);

/// Makes it a finding to create, write, rename or delete anything outside these folders. None lifts the rule.
void forbidChangesOutside(std::vector<std::string> folders);

/// Starts the watchdog afresh. It counts processor time, so a busy machine is no hang.
void allowTimeForOneStep(std::string_view step = {});

/// Says where the input of the present run is kept, for the report of a finding.
void noteInputFile(const std::string& path);

[[noreturn]] void reportFinding(std::string_view finding);

} // namespace orvandel
