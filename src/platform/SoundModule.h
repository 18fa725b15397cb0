#pragma once

// The one function of the module "OrvandelSound.so" in the program folder.

#include <QtGlobal>

#include <functional>

class QObject;
class QString;

/// Starts to play a WAV file. The caller owns the result, and ends the sound by deleting it. `failed` is
/// called from the event loop if the file turns out not to be playable.
extern "C" Q_DECL_EXPORT QObject* orvandelPlaySound(const QString& path, const std::function<void()>& failed);
