#pragma once

// The one function of the module "OrvandelSound.so" in the program folder.

#include <QtGlobal>

#include <string>
#include <string_view>

class QObject;

/// Starts to play the content of a WAV file. The caller owns the result, and ends the sound by deleting it.
/// The result is null if the sound cannot be played, and `failure` then says why.
extern "C" Q_DECL_EXPORT QObject* orvandelPlaySound(std::string_view wav, std::string& failure);
