/*
 * Tests the note player: it stays silent and quick with no audio server, each note logs one line
 * naming note, velocity and instrument, and a rendered note is loud enough and sounds at its
 * pitch. The pitch is found by windowing the rendered samples and measuring their energy at every
 * whole hertz.
 */
#include "platform/AudioLog.h"
#include "platform/NotePlayer.h"
#include "platform/NotePlayerRender.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QtTest>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <unistd.h>

namespace {

// Everything written to stderr while `action` runs.
template<typename Action>
QByteArray stderrOf(Action action)
{
    QTemporaryFile capture;
    if (!capture.open())
        qFatal("cannot capture stderr");
    // Flushing before the swap keeps earlier buffered output out of the capture; flushing after it
    // puts the action's own output into the file before stderr is restored.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    action();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    // Reads from the start of the file that the redirected descriptor wrote.
    capture.seek(0);
    return capture.readAll();
}

// The frequency with the most energy between 40 Hz and 4 kHz, to 1 Hz.
double strongestFrequency(const std::vector<float>& stereo, int rate)
{
    const std::size_t frames = stereo.size() / 2;
    std::vector<double> mono(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // A Hann window tapers both ends to zero, so the cut-off edges of the samples do not
        // spread energy over neighbouring frequencies; left and right are summed into one channel.
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(frames - 1));
        mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) * hann;
    }
    double best = 0, bestPower = -1;
    for (int hz = 40; hz <= 4000; ++hz) {
        // Goertzel's recurrence measures one frequency at a time: 3961 passes, one per hertz from
        // 40 to 4000.
        const double coefficient = 2 * std::cos(2 * std::numbers::pi * hz / rate);
        double s1 = 0, s2 = 0;
        for (double x : mono) {
            const double s0 = x + coefficient * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        // The squared magnitude at hz, from the last two states of the recurrence.
        const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
        if (power > bestPower) {
            bestPower = power;
            best = hz;
        }
    }
    return best;
}

}

class TestNotePlayer : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void silentAndQuickWithoutAudioServer();
    void notesAreLogged_data();
    void notesAreLogged();
    void notesSoundAtTheirPitch_data();
    void notesSoundAtTheirPitch();
};

void TestNotePlayer::cleanup()
{
    // Runs after every test function, so one test's logging does not carry into the next.
    AudioLog::setEnabled(false);
    AudioLog::clear();
}

// Runs first: the shared synthesizer is made by the first note of the run,
// and the unit tests run with no audio server to connect to.
void TestNotePlayer::silentAndQuickWithoutAudioServer()
{
    qint64 elapsedMs = 0;
    const QByteArray printed = stderrOf([&elapsedMs] {
        QElapsedTimer clock;
        clock.start();
        NotePlayer player;
        player.Instrument(9);
        player.PlayNote(50, 127);
        player.PlayNote(50, 0);
        elapsedMs = clock.elapsed();
    });
    // Any message printed while the player looks for a server fails the test and is shown as the
    // failure text.
    QVERIFY2(printed.isEmpty(), printed.constData());
    // Generous: a player that waited for a server would block for seconds.
    QVERIFY2(elapsedMs < 1000, qPrintable(QStringLiteral("took %1 ms").arg(elapsedMs)));
    // Playing a note must open no window.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestNotePlayer::notesAreLogged_data()
{
    QTest::addColumn<int>("instrument");
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("velocity");
    QTest::addColumn<QString>("line");

    QTest::newRow("celesta starts a note") << 9 << 50 << 127 << "note 50 velocity 127 instrument 9";
    QTest::newRow("celesta stops it") << 9 << 50 << 0 << "note 50 velocity 0 instrument 9";
    QTest::newRow("top of the range") << 9 << 90 << 127 << "note 90 velocity 127 instrument 9";
    QTest::newRow("another instrument") << 12 << 64 << 127 << "note 64 velocity 127 instrument 12";
}

void TestNotePlayer::notesAreLogged()
{
    QFETCH(int, instrument);
    QFETCH(int, note);
    QFETCH(int, velocity);
    QFETCH(QString, line);
    AudioLog::setEnabled(true);
    NotePlayer player;
    player.Instrument(instrument);
    player.PlayNote(note, velocity);
    // Exactly one line per PlayNote, whether it starts a note (velocity 127) or stops it (velocity
    // 0).
    QCOMPARE(AudioLog::lines(), QStringList{line});
}

void TestNotePlayer::notesSoundAtTheirPitch_data()
{
    QTest::addColumn<int>("instrument");
    QTest::addColumn<int>("note");

    QTest::newRow("celesta, lowest note") << 9 << 50;
    QTest::newRow("celesta, middle C") << 9 << 60;
    QTest::newRow("celesta, highest note") << 9 << 90;
}

void TestNotePlayer::notesSoundAtTheirPitch()
{
    QFETCH(int, instrument);
    QFETCH(int, note);
    const std::vector<float> samples = renderNote(instrument, note, 127, 500);
    QVERIFY2(!samples.empty(), "no General MIDI soundfont installed");

    float peak = 0;
    for (float v : samples)
        peak = std::max(peak, std::abs(v));
    // Three times as loud as FluidSynth's quiet default, yet not clipping.
    QVERIFY2(peak > 0.15f && peak < 1.0f, qPrintable(QStringLiteral("peak %1").arg(peak)));

    // Equal temperament with note 69 at 440 Hz: note 60 gives 440 * 2^(-9/12), about 261.6 Hz.
    const double expected = 440 * std::pow(2.0, (note - 69) / 12.0);
    const double found = strongestFrequency(samples, noteSampleRate());
    // Within a quarter of a semitone.
    QVERIFY2(std::abs(std::log2(found / expected)) < 1.0 / 48,
             qPrintable(QStringLiteral("strongest at %1 Hz, the note is %2 Hz").arg(found).arg(expected)));
}

QTEST_MAIN(TestNotePlayer)
#include "tst_noteplayer.moc"
