#pragma once

#include <QString>
#include <chrono>
#include <memory>

class SoundBackend;

// A short sound effect read from a WAV file. Plays asynchronously.
class Sound
{
public:
    // The sound of a WAV file, or null when the file cannot be decoded as one.
    static std::unique_ptr<Sound> open(const QString& path);
    ~Sound();

    void Volume(int volume); // 0..100
    int volume() const;
    void Play();
    // True from Play until the sound has ended. Never true for longer than the
    // sound lasts, also when there is no audio device to play it on.
    bool IsPlaying() const;

    QString fileName() const;
    std::chrono::milliseconds length() const;

private:
    explicit Sound(std::unique_ptr<SoundBackend> backend);
    std::unique_ptr<SoundBackend> m_backend;
};
