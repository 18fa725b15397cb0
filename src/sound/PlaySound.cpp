#include "platform/SoundModule.h"

#include <QSoundEffect>
#include <QUrl>

extern "C" Q_DECL_EXPORT QObject* orvandelPlaySound(const QString& path, const std::function<void()>& failed)
{
    auto* sound = new QSoundEffect;
    // Queued, so that the listener never runs from within the decoder.
    QObject::connect(sound, &QSoundEffect::statusChanged, sound, [sound, failed] {
        if (sound->status() == QSoundEffect::Error)
            QMetaObject::invokeMethod(sound, failed, Qt::QueuedConnection);
    });
    sound->setSource(QUrl::fromLocalFile(path));
    sound->play();
    return sound;
}
