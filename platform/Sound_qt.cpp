#include "platform/Sound.h"

#include "platform/AudioLog.h"
#include "platform/SoundWav.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <algorithm>

using std::chrono::milliseconds;

namespace {
// How long a sound may still report playing after its own length: the audio
// server's latency delays the real end a little.
constexpr milliseconds kEndMargin{250};
constexpr milliseconds kLoadWait{2000};
}

class SoundBackend
{
public:
    ~SoundBackend();

    QSoundEffect effect;
    QString fileName;
    milliseconds length{0};
    int volume = 100;
    QElapsedTimer sincePlay;
    bool noOutput = false;
};

// Qt 6.4 can wait forever when a sound effect is destroyed while its file is
// still being read on the loader thread, which reports to this thread.
SoundBackend::~SoundBackend()
{
    const QDeadlineTimer deadline(kLoadWait);
    while (QCoreApplication::instance() && effect.status() == QSoundEffect::Loading && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

std::unique_ptr<Sound> Sound::open(const QString& path)
{
    const std::optional<WavInfo> info = readWavInfo(path);
    if (!info)
        return nullptr;
    auto backend = std::make_unique<SoundBackend>();
    backend->fileName = QFileInfo(path).fileName();
    backend->length = info->length();
    backend->effect.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    return std::unique_ptr<Sound>(new Sound(std::move(backend)));
}

Sound::Sound(std::unique_ptr<SoundBackend> backend)
    : m_backend(std::move(backend))
{
}

Sound::~Sound() = default;

void Sound::Volume(int volume)
{
    m_backend->volume = std::clamp(volume, 0, 100);
    m_backend->effect.setVolume(m_backend->volume / 100.0);
}

int Sound::volume() const
{
    return m_backend->volume;
}

void Sound::Play()
{
    AudioLog::record(QStringLiteral("sound %1 volume %2").arg(m_backend->fileName).arg(m_backend->volume));
    // With no output at all the effect reports playing forever, so only the
    // sound's own length tells when it is over.
    m_backend->noOutput = QMediaDevices::audioOutputs().isEmpty();
    m_backend->sincePlay.start();
    m_backend->effect.play();
}

bool Sound::IsPlaying() const
{
    if (!m_backend->sincePlay.isValid())
        return false;
    const milliseconds elapsed{m_backend->sincePlay.elapsed()};
    if (elapsed < m_backend->length)
        return true;
    if (m_backend->noOutput)
        return false;
    return m_backend->effect.isPlaying() && elapsed < m_backend->length + kEndMargin;
}

QString Sound::fileName() const
{
    return m_backend->fileName;
}

milliseconds Sound::length() const
{
    return m_backend->length;
}
