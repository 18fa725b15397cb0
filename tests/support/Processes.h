#pragma once

#include <QProcess>

#include <initializer_list>
#include <string>

namespace orvandel {

/// The first of the programs that this machine lacks, or empty.
std::string missingProgram(std::initializer_list<const char*> programs);

/// The program is ended when this process ends, however that happens.
void endingWithThisProcess(QProcess& process);

/// Asks the program to end, and ends it if it does not.
void stop(QProcess& process);

} // namespace orvandel
