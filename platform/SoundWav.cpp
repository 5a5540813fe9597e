/*
 * Checks that a file is a RIFF WAVE of uncompressed PCM that the sound system can play, and
 * measures it. The file is read whole, up to kSoundFileLimit, and its chunks are walked in order
 * from byte 12. A fmt chunk is read and checked, and the first data chunk after it completes the
 * description; any other outcome gives nothing.
 */
#include "platform/SoundWav.h"

#include "platform/RegularFile.h"

#include <QtEndian>
#include <cstring>

namespace {
constexpr quint16 kFormatPcm = 1;
constexpr qint64 kRiffBytes = 12;
constexpr qint64 kChunkHeaderBytes = 8;
constexpr qint64 kFormatBytes = 16;

// The sample layouts the sound system decodes: 8-bit unsigned, 16- and
// 32-bit signed integers, mono or stereo.
bool playable(const WavInfo& info, int blockAlign)
{
    // blockAlign must be exactly one frame: 16-bit stereo gives 2 * 16 / 8 = 4.
    const bool bitsOk = info.bitsPerSample == 8 || info.bitsPerSample == 16 || info.bitsPerSample == 32;
    return bitsOk && (info.channels == 1 || info.channels == 2)
        && info.sampleRate >= 1000 && info.sampleRate <= 192000
        && blockAlign == info.channels * info.bitsPerSample / 8;
}
}

std::chrono::milliseconds WavInfo::length() const
{
    // Divides by the frame size and rounds to the nearest millisecond. For example, 176400 bytes
    // of 16-bit stereo at 44100 Hz is 44100 frames, and (44100000 + 22050) / 44100 = 1000 ms.
    const qint64 frames = dataBytes / (channels * bitsPerSample / 8);
    return std::chrono::milliseconds((frames * 1000 + sampleRate / 2) / sampleRate);
}

std::optional<WavInfo> readWavInfo(const QString& path)
{
    const std::optional<QByteArray> file = RegularFile::read(path, kSoundFileLimit);
    if (!file)
        return std::nullopt;
    return parseWavInfo(*file);
}

std::optional<WavInfo> parseWavInfo(QByteArrayView file)
{
    const char* bytes = file.data();
    const qint64 fileSize = file.size();
    if (fileSize < kRiffBytes || memcmp(bytes, "RIFF", 4) != 0 || memcmp(bytes + 8, "WAVE", 4) != 0)
        return std::nullopt;

    std::optional<WavInfo> format;
    qint64 offset = kRiffBytes;
    while (offset + kChunkHeaderBytes <= fileSize) {
        const char* header = bytes + offset;
        const qint64 size = qFromLittleEndian<quint32>(header + 4);
        const qint64 body = offset + kChunkHeaderBytes;
        // The size is compared with the bytes left rather than added to offset, so a size near 4
        // GiB cannot overflow; a chunk that runs past the end rejects the file.
        if (size > fileSize - body)
            return std::nullopt;

        if (memcmp(header, "fmt ", 4) == 0) {
            if (size < kFormatBytes)
                return std::nullopt;
            const char* fmt = bytes + body;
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
            // A data chunk before any fmt chunk, or one smaller than a single frame, rejects the
            // file.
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
