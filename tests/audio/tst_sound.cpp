/*
 * Tests opening and playing sound files. WAV files are built byte by byte in a temporary folder,
 * some well formed and some broken in one way each. The tests check that every broken one is
 * refused and that good ones report their length and file name. They also check that playing ends
 * when the sound would, even with no audio server, and that each play is logged with its volume
 * only while logging is on.
 */
#include "platform/AudioLog.h"
#include "platform/Sound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <numbers>

using namespace std::chrono_literals;

namespace {

// The fields of a WAV format chunk; the defaults describe half a second of 16-bit stereo PCM at
// 44.1 kHz, 22050 frames.
struct WavLayout
{
    quint16 format = 1;
    quint16 channels = 2;
    quint32 rate = 44100;
    quint16 bits = 16;
    quint32 frames = 22050;
};

void append16(QByteArray& bytes, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    bytes.append(b, 2);
}

void append32(QByteArray& bytes, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    bytes.append(b, 4);
}

// A RIFF chunk: four-byte id, little-endian body size, body, and a zero pad byte after an
// odd-sized body; the size field counts the body without the pad.
QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray bytes(id, 4);
    append32(bytes, quint32(body.size()));
    bytes += body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

QByteArray formatChunk(const WavLayout& w)
{
    QByteArray body;
    append16(body, w.format);
    append16(body, w.channels);
    append32(body, w.rate);
    // Byte rate and block alignment follow from the other fields: the defaults give 44100 * 2 * 16
    // / 8 = 176400 bytes a second and 4 bytes a frame.
    append32(body, w.rate * w.channels * w.bits / 8);
    append16(body, quint16(w.channels * w.bits / 8));
    append16(body, w.bits);
    return chunk("fmt ", body);
}

// A soft 440 Hz tone, so that the good files are real sounds.
QByteArray dataChunk(const WavLayout& w)
{
    QByteArray body;
    for (quint32 i = 0; i < w.frames; ++i) {
        // A quarter of full scale: for 16 bits the peak is 0.25 * 32767, rounded to 8192.
        const double v = 0.25 * std::sin(2 * std::numbers::pi * 440 * i / w.rate);
        const qint64 sample = std::llround(v * double((qint64(1) << (w.bits - 1)) - 1));
        for (int c = 0; c < w.channels; ++c) {
            // 8-bit WAV samples are unsigned around 128; wider ones are written little-endian from
            // the signed value, one byte at a time.
            if (w.bits == 8)
                body += char(quint8(128 + sample));
            else
                for (int b = 0; b < w.bits / 8; ++b)
                    body += char((sample >> (8 * b)) & 0xff);
        }
    }
    return chunk("data", body);
}

QByteArray riff(const QByteArray& chunks, const char* kind = "WAVE")
{
    QByteArray bytes("RIFF");
    // The RIFF size counts the four-byte form type plus all chunks, but not the first eight header
    // bytes.
    append32(bytes, quint32(4 + chunks.size()));
    bytes += QByteArray(kind, 4) + chunks;
    return bytes;
}

QByteArray wav(const WavLayout& w)
{
    return riff(formatChunk(w) + dataChunk(w));
}

}

class TestSound : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void logIsOffByDefault();
    void brokenFilesGiveNoSound_data();
    void brokenFilesGiveNoSound();
    void goodFilesKnowTheirLength_data();
    void goodFilesKnowTheirLength();
    void playingEndsWithTheSoundWithoutAudioServer();
    void playsAreLogged_data();
    void playsAreLogged();

private:
    QString write(const QString& name, const QByteArray& bytes);
    // One folder for every test of the run, removed when the test object is destroyed; a file of
    // the same name is overwritten.
    QTemporaryDir m_dir;
};

void TestSound::cleanup()
{
    AudioLog::setEnabled(false);
    AudioLog::clear();
}

QString TestSound::write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // Truncate so that a shorter file written under a reused name keeps no tail of an earlier one;
    // a failed write stops the whole run.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file %s", qPrintable(path));
    return path;
}

// The running program keeps no log, so it never grows.
void TestSound::logIsOffByDefault()
{
    const std::unique_ptr<Sound> sound = Sound::open(write("chime.wav", wav(WavLayout{})));
    QVERIFY(sound);
    QVERIFY(!AudioLog::enabled());
    sound->Play();
    QVERIFY(AudioLog::lines().isEmpty());
}

void TestSound::brokenFilesGiveNoSound_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");

    const WavLayout good;
    const QByteArray whole = wav(good);
    WavLayout aLaw = good;
    aLaw.format = 6;
    aLaw.bits = 8;
    WavLayout float32 = good;
    float32.format = 3;
    float32.bits = 32;
    WavLayout bits24 = good;
    bits24.bits = 24;
    WavLayout noChannels = good;
    noChannels.channels = 0;
    QByteArray garbage;
    // Bytes with no structure, the same on every run.
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919 + 13) % 251);
    QByteArray lyingBlockAlign = whole;
    // Offset 32 is the block-align field: 12 bytes of RIFF header, 8 of fmt chunk header, then 12
    // bytes of format, channels, rate and byte rate; 3 contradicts the 4 that 16-bit stereo needs.
    qToLittleEndian<quint16>(3, lyingBlockAlign.data() + 32);

    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    QTest::newRow("truncated header") << true << whole.left(30);
    QTest::newRow("truncated data") << true << whole.left(whole.size() - 100);
    QTest::newRow("garbage") << true << garbage;
    QTest::newRow("text") << true << QByteArray("RIFF is how this letter starts, but it is no sound.");
    QTest::newRow("not WAVE") << true << riff(formatChunk(good) + dataChunk(good), "AVI ");
    QTest::newRow("not PCM: A-law") << true << wav(aLaw);
    QTest::newRow("not PCM: float") << true << wav(float32);
    QTest::newRow("24-bit PCM") << true << wav(bits24);
    QTest::newRow("no channels") << true << wav(noChannels);
    QTest::newRow("block size contradicts format") << true << lyingBlockAlign;
    QTest::newRow("data before format") << true << riff(dataChunk(good) + formatChunk(good));
    QTest::newRow("no data") << true << riff(formatChunk(good));
    QTest::newRow("empty data") << true << riff(formatChunk(good) + chunk("data", {}));
    // Correct, but the sound system's decoder does not skip the pad byte.
    QTest::newRow("odd-sized chunk before the data")
        << true << riff(chunk("LIST", "INFOx") + formatChunk(good) + dataChunk(good));
}

void TestSound::brokenFilesGiveNoSound()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    const QString path = exists ? write("broken.wav", bytes) : m_dir.filePath("absent.wav");
    QVERIFY(!Sound::open(path));
}

void TestSound::goodFilesKnowTheirLength_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lengthMs");

    WavLayout stereo16;
    WavLayout mono8;
    mono8.channels = 1;
    mono8.bits = 8;
    mono8.rate = 22050;
    // 11025 frames at 22050 Hz make 500 ms, like the default 22050 frames at 44100 Hz; the 4410
    // frames below make 100 ms.
    mono8.frames = 11025;
    WavLayout short16 = stereo16;
    short16.frames = 4410;

    QTest::newRow("16-bit stereo 44.1 kHz") << wav(stereo16) << 500;
    QTest::newRow("8-bit mono 22.05 kHz") << wav(mono8) << 500;
    QTest::newRow("100 ms") << wav(short16) << 100;
    // Unknown chunks around the format chunk must be skipped; their bodies are even-sized, so no
    // pad byte is involved.
    QTest::newRow("extra chunks") << riff(chunk("LIST", "INFOIART") + formatChunk(stereo16) + chunk("fact", "abcd")
                                          + dataChunk(stereo16))
                                  << 500;
}

void TestSound::goodFilesKnowTheirLength()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lengthMs);
    const std::unique_ptr<Sound> sound = Sound::open(write("good.wav", bytes));
    QVERIFY(sound);
    QCOMPARE(sound->length(), std::chrono::milliseconds(lengthMs));
    // fileName() is the bare name, not the path in the temporary folder.
    QCOMPARE(sound->fileName(), QStringLiteral("good.wav"));
    QVERIFY(!sound->IsPlaying());
}

// The unit tests run with PULSE_SERVER naming no server: the effect alone
// would then report playing forever.
void TestSound::playingEndsWithTheSoundWithoutAudioServer()
{
    const std::unique_ptr<Sound> sound = Sound::open(write("tone.wav", wav(WavLayout{})));
    QVERIFY(sound);
    QElapsedTimer clock;
    clock.start();
    sound->Play();
    QVERIFY(sound->IsPlaying());
    // Allows the sound's length plus one second, 1.5 s for the default file; the elapsed time must
    // then be at least the sound's length, so playing may not end early.
    QTRY_VERIFY_WITH_TIMEOUT(!sound->IsPlaying(), int((sound->length() + 1s).count()));
    QVERIFY(clock.elapsed() >= sound->length().count());
}

void TestSound::playsAreLogged_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<QString>("line");

    // -1 leaves Volume uncalled: a sound whose volume was never set logs volume 100.
    QTest::newRow("at its own volume") << -1 << "sound chime.wav volume 100";
    QTest::newRow("volume 90") << 90 << "sound chime.wav volume 90";
    QTest::newRow("silent") << 0 << "sound chime.wav volume 0";
}

void TestSound::playsAreLogged()
{
    QFETCH(int, volume);
    QFETCH(QString, line);
    const std::unique_ptr<Sound> sound = Sound::open(write("chime.wav", wav(WavLayout{})));
    QVERIFY(sound);
    AudioLog::setEnabled(true);
    if (volume >= 0)
        sound->Volume(volume);
    sound->Play();
    // Two plays of one sound must log two equal lines.
    sound->Play();
    QCOMPARE(AudioLog::lines(), QStringList({line, line}));
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
