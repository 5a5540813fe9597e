#include "platform/AudioLog.h"
#include "platform/Speech.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

class TestSpeech : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void silentAndQuickWithoutAudioServer();
    void requestsAreLogged_data();
    void requestsAreLogged();
};

void TestSpeech::cleanup()
{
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

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
