#include "platform/Sound.h"

#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/SoundModule.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QLibrary>

namespace orvandel {

std::unique_ptr<QObject> startSound(const ProgramFolder& folder, const std::string& path)
{
    QLibrary module(toQPath(folder.file("OrvandelSound.so")));
    const auto play = reinterpret_cast<decltype(&orvandelPlaySound)>(module.resolve("orvandelPlaySound"));
    if (!play)
        throw Error(toBytes(module.errorString()));
    std::string failure;
    std::unique_ptr<QObject> sound(play(readFile(path), failure));
    if (!sound)
        throw Error(failure);
    return sound;
}

} // namespace orvandel
