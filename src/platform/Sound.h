#pragma once

#include <QObject>

#include <memory>
#include <string>

namespace orvandel {

class ProgramFolder;

/// Starts to play a WAV file, which sounds for as long as the result lives. Fails with the reason.
std::unique_ptr<QObject> startSound(const ProgramFolder& folder, const std::string& path);

} // namespace orvandel
