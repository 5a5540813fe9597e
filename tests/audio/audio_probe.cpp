// Plays a sound effect, a note and a spoken sentence one after the other
// through the program's real audio backends, and prints when each began and
// ended, in milliseconds since the epoch, for a test that records what the
// audio server received:
//   sound START END
//   note START END
//   speech START END (START: the sentence's samples handed to the audio output)

#include "platform/AudioLog.h"
#include "platform/NotePlayer.h"
#include "platform/Sound.h"
#include "platform/Speech.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>

namespace {

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

void runEventsFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: audio_probe SOUND.wav\n");
        return 2;
    }
    const std::unique_ptr<Sound> sound = Sound::open(QString::fromLocal8Bit(argv[1]));
    if (!sound) {
        std::fprintf(stderr, "audio_probe: %s is not a playable sound\n", argv[1]);
        return 2;
    }
    // Silence first, for the recording to compare with.
    runEventsFor(600);

    const qint64 soundStart = now();
    sound->Play();
    while (sound->IsPlaying())
        runEventsFor(10);
    const qint64 soundEnd = now();
    runEventsFor(800);

    NotePlayer player;
    player.Instrument(9);
    const qint64 noteStart = now();
    player.PlayNote(62, 127);
    runEventsFor(700);
    player.PlayNote(62, 0);
    const qint64 noteEnd = now();
    // Long enough for the celesta to ring out.
    runEventsFor(2000);

    // The sentence is prepared away from the event loop, which may take a
    // while on a busy machine: its time starts when its samples are handed
    // to the audio output.
    AudioLog::setEnabled(true);
    Speech::Speak(QStringLiteral("Hello! Let us color a big red apple."), true);
    QElapsedTimer waited;
    waited.start();
    while (AudioLog::lines().filter(QStringLiteral("speech ")).isEmpty() && waited.elapsed() < 10000)
        runEventsFor(5);
    const qint64 speechStart = now();
    runEventsFor(2500);
    const qint64 speechEnd = now();

    std::printf("sound %lld %lld\nnote %lld %lld\nspeech %lld %lld\n", soundStart, soundEnd, noteStart, noteEnd,
                speechStart, speechEnd);
    return 0;
}
