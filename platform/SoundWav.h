#pragma once

#include <QByteArrayView>
#include <QString>
#include <chrono>
#include <optional>

// What the header of a WAV file says about its samples.
struct WavInfo
{
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    qint64 dataBytes = 0;

    std::chrono::milliseconds length() const;
};

// The largest sound file taken: far above the program's own short effects,
// far below what would weigh on memory, as the sound system holds all of it.
inline constexpr qint64 kSoundFileLimit = 16 * 1024 * 1024;

// The description of a WAV file holding uncompressed PCM samples that the
// sound system can play, or nothing when the file is missing, not a regular
// file, larger than kSoundFileLimit, damaged or in another encoding. A file
// the sound system cannot decode is turned away before it reaches it: in Qt
// 6.4 a sound effect that fails to load makes destroying any later one wait
// forever.
std::optional<WavInfo> readWavInfo(const QString& path);

// The same for the bytes of a whole file.
std::optional<WavInfo> parseWavInfo(QByteArrayView file);
