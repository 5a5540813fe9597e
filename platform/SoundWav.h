#pragma once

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

// The description of a WAV file holding uncompressed PCM samples that the
// sound system can play, or nothing when the file is missing, damaged or in
// another encoding. Reads only the chunk headers, so a file the sound system
// cannot decode is turned away before it reaches it: in Qt 6.4 a sound effect
// that fails to load makes destroying any later one wait forever.
std::optional<WavInfo> readWavInfo(const QString& path);
