// Samples go straight to an audio sink. QSoundEffect would read the file for us, but it loads on a thread,
// and in Qt 6.4 deleting one effect can wait for that thread for ever.

#include "platform/SoundModule.h"

#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtEndian>

namespace {

/// The content of the first chunk of that name; empty if there is none.
std::string_view chunk(std::string_view wav, std::string_view name)
{
    constexpr std::size_t fileHeader = 12, chunkHeader = 8;
    if (wav.size() < fileHeader || !wav.starts_with("RIFF") || wav.substr(8, 4) != "WAVE")
        return {};
    for (std::size_t at = fileHeader; at + chunkHeader <= wav.size();) {
        const std::size_t size = qFromLittleEndian<quint32>(&wav[at + 4]);
        if (wav.substr(at, 4) == name)
            return wav.substr(at + chunkHeader, size);
        at += chunkHeader + size + size % 2;
    }
    return {};
}

/// Not valid unless the samples are uncompressed.
QAudioFormat formatOf(std::string_view header)
{
    constexpr int wholeNumbers = 1, realNumbers = 3, extensible = 0xFFFE;
    const auto word = [&](std::size_t at) {
        return at + 2 <= header.size() ? qFromLittleEndian<quint16>(&header[at]) : 0;
    };
    const int encoding = word(0) == extensible ? word(24) : word(0);
    const int bits = word(14);

    QAudioFormat format;
    format.setChannelCount(word(2));
    format.setSampleRate(word(4) | (word(6) & 0xF) << 16);
    if (encoding == realNumbers && bits == 32)
        format.setSampleFormat(QAudioFormat::Float);
    else if (encoding == wholeNumbers && (bits == 8 || bits == 16 || bits == 32))
        format.setSampleFormat(bits == 8    ? QAudioFormat::UInt8
                               : bits == 16 ? QAudioFormat::Int16
                                            : QAudioFormat::Int32);
    return format;
}

class Sound : public QObject {
public:
    Sound(const QAudioFormat& format, std::string_view samples)
        : m_sink(format)
    {
        m_samples.setData(samples.data(), int(samples.size()));
        m_samples.open(QIODevice::ReadOnly);
        m_sink.start(&m_samples);
    }

    bool hasStarted() const { return m_sink.error() != QAudio::OpenError; }

private:
    QBuffer m_samples;
    QAudioSink m_sink;
};

} // namespace

QObject* orvandelPlaySound(std::string_view wav, std::string& failure)
{
    const QAudioFormat format = formatOf(chunk(wav, "fmt "));
    if (!format.isValid()) {
        failure = "Not a WAV file of uncompressed 8, 16 or 32-bit samples";
        return nullptr;
    }
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
        if (auto sound = std::make_unique<Sound>(format, chunk(wav, "data")); sound->hasStarted())
            return sound.release();
    }
    failure = "No sound device is available";
    return nullptr;
}
