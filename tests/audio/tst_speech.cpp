#include "platform/AudioLog.h"
#include "platform/Speech.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Long enough that flite needs a good part of a second for it.
const QString kLongSentence = QStringLiteral(
    "Once upon a time, in a castle with seven round towers, a princess, a prince, a king and a queen "
    "lived happily with their ponies, their kittens, a parrot and a very old tortoise, "
    "and every morning they painted the whole kingdom in bright new colors.");

// The sentences whose samples were handed to the audio output, in order,
// and each one's number of samples.
QList<std::pair<QString, int>> sentencesPlayed()
{
    static const QRegularExpression line(QStringLiteral("^speech (\\d+) samples (.*)$"));
    QList<std::pair<QString, int>> played;
    for (const QString& entry : AudioLog::lines()) {
        const QRegularExpressionMatch match = line.match(entry);
        if (match.hasMatch())
            played.append({match.captured(2), match.captured(1).toInt()});
    }
    return played;
}

QStringList textsPlayed()
{
    QStringList texts;
    for (const auto& [text, samples] : sentencesPlayed())
        texts << text;
    return texts;
}

} // namespace

class TestSpeech : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void silentAndQuickWithoutAudioServer();
    void requestsAreLogged_data();
    void requestsAreLogged();
    void interruptingSpeakDuringSynthesis_data();
    void interruptingSpeakDuringSynthesis();
    void speechWithoutInterruptFollows();
    void stopDropsWhatIsBeingPrepared_data();
    void stopDropsWhatIsBeingPrepared();
};

void TestSpeech::cleanup()
{
    // What a case left being prepared must not be heard in the next one.
    Speech::Stop();
    AudioLog::setEnabled(false);
    AudioLog::clear();
}

// The unit tests run with no audio server: the engine fails at once, and
// later requests must not wait for it either.
void TestSpeech::silentAndQuickWithoutAudioServer()
{
    QElapsedTimer clock;
    clock.start();
    Speech::Speak(QStringLiteral("This is a red apple."), true);
    QTest::qWait(200);
    Speech::Speak(QStringLiteral("This is a green leaf."), false);
    Speech::Speak(QStringLiteral("This is a blue bird."), true);
    QTest::qWait(200);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QStringLiteral("took %1 ms").arg(clock.elapsed())));
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestSpeech::requestsAreLogged_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("interrupt");
    QTest::addColumn<QString>("line");

    QTest::newRow("interrupting") << "A cat sits on a mat." << true << "speak interrupt A cat sits on a mat.";
    QTest::newRow("after what is being read") << "A dog runs." << false << "speak A dog runs.";
    QTest::newRow("spaces kept") << "  Two  spaces " << true << "speak interrupt   Two  spaces ";
}

void TestSpeech::requestsAreLogged()
{
    QFETCH(QString, text);
    QFETCH(bool, interrupt);
    QFETCH(QString, line);
    AudioLog::setEnabled(true);
    Speech::Speak(text, interrupt);
    QCOMPARE(AudioLog::lines(), QStringList{line});
}

// Only the newest sentence is heard, whether the first was still waiting,
// being synthesized or nearly done; the one heard has real samples.
void TestSpeech::interruptingSpeakDuringSynthesis_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::newRow("at once") << 0;
    QTest::newRow("early in the synthesis") << 40;
    QTest::newRow("late in the synthesis") << 200;
}

void TestSpeech::interruptingSpeakDuringSynthesis()
{
    QFETCH(int, delayMs);
    AudioLog::setEnabled(true);
    Speech::Speak(kLongSentence, true);
    QTest::qWait(delayMs);
    const QString newest = QStringLiteral("A small blue bird.");
    Speech::Speak(newest, true);
    // Sentences are synthesized in the order asked for: once the newest is
    // ready, the long one has been finished or skipped.
    QTRY_VERIFY_WITH_TIMEOUT(!sentencesPlayed().isEmpty(), 20000);
    QCOMPARE(textsPlayed(), QStringList{newest});
    // About a second of speech at 16 kHz.
    QVERIFY2(sentencesPlayed().front().second > 8000, qPrintable(QString::number(sentencesPlayed().front().second)));
}

void TestSpeech::speechWithoutInterruptFollows()
{
    AudioLog::setEnabled(true);
    const QStringList texts{QStringLiteral("The first sentence."), QStringLiteral("The second sentence.")};
    Speech::Speak(texts[0], true);
    Speech::Speak(texts[1], false);
    QTRY_COMPARE_WITH_TIMEOUT(textsPlayed(), texts, 20000);
}

// After Stop, what was asked for before is never heard; what is asked for
// after it is.
void TestSpeech::stopDropsWhatIsBeingPrepared_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::newRow("at once") << 0;
    QTest::newRow("during the synthesis") << 60;
}

void TestSpeech::stopDropsWhatIsBeingPrepared()
{
    QFETCH(int, delayMs);
    AudioLog::setEnabled(true);
    Speech::Speak(kLongSentence, true);
    Speech::Speak(QStringLiteral("Waiting its turn."), false);
    QTest::qWait(delayMs);
    Speech::Stop();
    const QString after = QStringLiteral("Asked for after the stop.");
    Speech::Speak(after, false);
    QTRY_VERIFY_WITH_TIMEOUT(!sentencesPlayed().isEmpty(), 20000);
    QCOMPARE(textsPlayed(), QStringList{after});
}

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
