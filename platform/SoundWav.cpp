#include "platform/SoundWav.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace {
constexpr quint16 kFormatPcm = 1;
constexpr qint64 kChunkHeaderBytes = 8;
constexpr qint64 kFormatBytes = 16;

bool readExactly(QFile& file, qint64 offset, char* buffer, qint64 size)
{
    return file.seek(offset) && file.read(buffer, size) == size;
}

// The sample layouts the sound system decodes: 8-bit unsigned, 16- and
// 32-bit signed integers, mono or stereo.
bool playable(const WavInfo& info, int blockAlign)
{
    const bool bitsOk = info.bitsPerSample == 8 || info.bitsPerSample == 16 || info.bitsPerSample == 32;
    return bitsOk && (info.channels == 1 || info.channels == 2)
        && info.sampleRate >= 1000 && info.sampleRate <= 192000
        && blockAlign == info.channels * info.bitsPerSample / 8;
}
}

std::chrono::milliseconds WavInfo::length() const
{
    const qint64 frames = dataBytes / (channels * bitsPerSample / 8);
    return std::chrono::milliseconds((frames * 1000 + sampleRate / 2) / sampleRate);
}

std::optional<WavInfo> readWavInfo(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 fileSize = file.size();

    char riff[12];
    if (!readExactly(file, 0, riff, sizeof riff) || memcmp(riff, "RIFF", 4) != 0 || memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;

    std::optional<WavInfo> format;
    qint64 offset = sizeof riff;
    while (offset + kChunkHeaderBytes <= fileSize) {
        char header[kChunkHeaderBytes];
        if (!readExactly(file, offset, header, sizeof header))
            return std::nullopt;
        const qint64 size = qFromLittleEndian<quint32>(header + 4);
        const qint64 body = offset + kChunkHeaderBytes;
        if (body + size > fileSize)
            return std::nullopt;

        if (memcmp(header, "fmt ", 4) == 0) {
            char fmt[kFormatBytes];
            if (size < kFormatBytes || !readExactly(file, body, fmt, sizeof fmt))
                return std::nullopt;
            if (qFromLittleEndian<quint16>(fmt) != kFormatPcm)
                return std::nullopt;
            WavInfo info;
            info.channels = qFromLittleEndian<quint16>(fmt + 2);
            info.sampleRate = int(qFromLittleEndian<quint32>(fmt + 4));
            const int blockAlign = qFromLittleEndian<quint16>(fmt + 12);
            info.bitsPerSample = qFromLittleEndian<quint16>(fmt + 14);
            if (!playable(info, blockAlign))
                return std::nullopt;
            format = info;
        } else if (memcmp(header, "data", 4) == 0) {
            if (!format || size < format->channels * format->bitsPerSample / 8)
                return std::nullopt;
            format->dataBytes = size;
            return format;
        }
        // The sound system's decoder skips a chunk by its size alone, not
        // by the pad byte that follows an odd-sized one, and so loses its way.
        if (size & 1)
            return std::nullopt;
        offset = body + size;
    }
    return std::nullopt;
}
