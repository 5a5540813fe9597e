/*
 * Checks each bundled sound effect in two ways: Sound::open must accept it and report a length
 * within the row's range, then readSamples parses the same file directly. The parsed file must be
 * 16-bit PCM at 44100 Hz with a peak near -6 dBFS and near-silent first and last frames.
 * readSamples walks the RIFF chunks, taking format fields from "fmt " and scaling "data" samples
 * to full scale 1.0.
 */
#include "platform/Sound.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QtTest>
#include <cmath>

namespace {

struct Samples
{
    quint16 format = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    std::vector<double> values; // interleaved, full scale 1.0
};

// Walks the chunks of a 16-bit PCM WAV file and reads its samples.
Samples readSamples(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    Samples s;
    // Skips the 12-byte RIFF header, so the first chunk id sits at offset 12.
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char* body = bytes.constData() + at + 8;
        if (id == "fmt ") {
            s.format = qFromLittleEndian<quint16>(body);
            s.channels = qFromLittleEndian<quint16>(body + 2);
            s.rate = qFromLittleEndian<quint32>(body + 4);
            s.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data" && s.bits == 16 && at + 8 + size <= bytes.size()) {
            // Data is decoded only after a 16-bit "fmt " chunk and only if the whole chunk fits in
            // the file. Each little-endian sample is divided by 32768, so -32768 maps to -1.0, and
            // a trailing odd byte is dropped.
            for (qsizetype i = 0; i + 1 < size; i += 2)
                s.values.push_back(qFromLittleEndian<qint16>(body + i) / 32768.0);
        }
        // Chunks are padded to an even length, so a size of 5 advances 8+5+1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return s;
}

}

// The five sound effects the build renders into the bundle.
class TestSoundFiles : public QObject
{
    Q_OBJECT

private slots:
    void soundFiles_data();
    void soundFiles();
};

// Each row names a file in the resources folder and an inclusive length range in milliseconds.
void TestSoundFiles::soundFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("shortestMs");
    QTest::addColumn<int>("longestMs");

    QTest::newRow("chime") << "aSound.wav" << 800 << 2000;
    QTest::newRow("page back") << "bSound.wav" << 150 << 600;
    QTest::newRow("page forward") << "cSound.wav" << 150 << 600;
    QTest::newRow("start") << "dSound.wav" << 300 << 2000;
    QTest::newRow("random page") << "eSound.wav" << 800 << 1300;
}

void TestSoundFiles::soundFiles()
{
    QFETCH(QString, name);
    QFETCH(int, shortestMs);
    QFETCH(int, longestMs);
    const QString path = QDir(GLIMMERPAGE_RESOURCES_DIR).filePath(name);

    const std::unique_ptr<Sound> sound = Sound::open(path);
    QVERIFY2(sound, qPrintable(path));
    QVERIFY2(sound->length().count() >= shortestMs && sound->length().count() <= longestMs,
             qPrintable(QStringLiteral("%1 ms long").arg(sound->length().count())));

    const Samples s = readSamples(path);
    QCOMPARE(s.format, quint16(1));
    QCOMPARE(s.bits, quint16(16));
    QCOMPARE(s.rate, quint32(44100));
    QVERIFY(!s.values.empty());

    double peak = 0;
    for (double v : s.values)
        peak = std::max(peak, std::abs(v));
    // All five at one level: a peak of about -6 dBFS, far from clipping.
    const double peakDb = 20 * std::log10(peak);
    // A peak of 0.5 gives 20*log10(0.5) ≈ -6.02, inside the range; an all-zero file gives minus
    // infinity and fails.
    QVERIFY2(peakDb > -7 && peakDb < -5.5, qPrintable(QStringLiteral("peak at %1 dBFS").arg(peakDb)));
    // Starting and ending at rest, so that neither end clicks.
    for (int c = 0; c < s.channels; ++c) {
        QVERIFY(std::abs(s.values[c]) < 0.01);
        // The last frame starts at size minus channels: with 10 values and 2 channels, it is
        // indices 8 and 9.
        QVERIFY(std::abs(s.values[s.values.size() - s.channels + c]) < 0.01);
    }
}

QTEST_MAIN(TestSoundFiles)
#include "tst_soundfiles.moc"
