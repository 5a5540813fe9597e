// The caption read aloud in the running program while the child goes on:
// clicks it again, switches sound off, closes the coloring window or quits
// while the sentence is still being prepared. Each ends cleanly and nothing
// asked for before is heard late.
#include "MenusTestSupport.h"

#include "platform/Speech.h"

#include <QCheckBox>
#include <QProcess>
#include <QRegularExpression>

namespace {

const QString kQuitWhileSpeaking = QStringLiteral("quit-while-speaking");

// The texts whose samples were handed to the audio output, in order.
QStringList textsPlayed(const QStringList& lines)
{
    static const QRegularExpression played(QStringLiteral("^speech \\d+ samples (.*)$"));
    QStringList texts;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = played.match(line);
        if (match.hasMatch())
            texts << match.captured(1);
    }
    return texts;
}

// Sentences are prepared one after another in the order asked for: once a
// sentence asked for now has been handed over, everything asked for before
// has been played or dropped.
bool settle()
{
    const QString marker = QStringLiteral("The end of the test.");
    Speech::Speak(marker, false);
    return QTest::qWaitFor([&] { return textsPlayed(AudioLog::lines()).contains(marker); }, 30000);
}

// The program as main() runs it, quitting through its Quit command
// `delayMs` after a click on the caption; prints what the audio layer was
// asked to do once the application object is gone.
int quitWhileSpeaking(int argc, char** argv, int delayMs)
{
    Bundle::setExecutableFileForTests(QStringLiteral(GLIMMERPAGE_TEST_BUNDLE "/Contents/MacOS/Glimmerpage"));
    {
        App application(argc, argv);
        App::Event_Open();
        wColoringPages& window = SingleWindow<wColoringPages>::get();
        AudioLog::setEnabled(true);
        QTimer::singleShot(0, &window, [&window, delayMs] {
            window.stCaption_MouseUp(QPoint());
            QTimer::singleShot(delayMs, [] { theMenus().FileQuit->trigger(); });
        });
        application.exec();
    }
    for (const QString& line : AudioLog::lines())
        std::printf("%s\n", qPrintable(line));
    std::printf("ended\n");
    return 0;
}

} // namespace

class SpeakingTest : public QObject
{
    Q_OBJECT

    wColoringPages* w = nullptr;

private slots:
    void init()
    {
        w = &startProgram();
        AudioLog::setEnabled(true);
        AudioLog::clear();
    }

    void cleanup()
    {
        closeAllWindows();
        AudioLog::setEnabled(false);
        AudioLog::clear();
    }

    // A second click while the first is still being prepared: the caption is
    // heard once, from its start.
    void secondClickDuringSynthesis()
    {
        const QString caption = w->stCaption->text();
        click(w->stCaption);
        QTest::qWait(30);
        click(w->stCaption);
        QVERIFY(settle());
        QCOMPARE(textsPlayed(AudioLog::lines()), (QStringList{caption, QStringLiteral("The end of the test.")}));
    }

    void endedDuringSynthesis_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("sound switched off") << "sound off";
        QTest::newRow("coloring window closed") << "close";
    }

    void endedDuringSynthesis()
    {
        QFETCH(QString, how);
        const QString caption = w->stCaption->text();
        click(w->stCaption);
        if (how == "sound off") {
            wPreferences& preferences = SingleWindow<wPreferences>::Show();
            click(preferences.CheckBox1);
            QVERIFY(!mGlobals::bSoundOn);
            // Right after, a click on the caption asks for nothing.
            click(w->stCaption);
        } else {
            theMenus().FileClose->trigger();
            QVERIFY(!SingleWindow<wColoringPages>::existing());
        }
        QVERIFY(settle());
        QCOMPARE(AudioLog::lines().filter(QStringLiteral("speak interrupt ")).size(), 1);
        QCOMPARE(textsPlayed(AudioLog::lines()), QStringList{QStringLiteral("The end of the test.")});
    }

    // Quit while the caption is being prepared: the program ends at once, at
    // most one sentence later, and the caption is never handed to the audio
    // output.
    void quitDuringSynthesis_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::newRow("right after the click") << 0;
        QTest::newRow("during the synthesis") << 40;
    }

    void quitDuringSynthesis()
    {
        QFETCH(int, delayMs);
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(), {kQuitWhileSpeaking, QString::number(delayMs)});
        QVERIFY2(program.waitForFinished(60000), "the program did not end");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.contains(QStringLiteral("ended")), qPrintable(lines.join('\n')));
        QCOMPARE(lines.filter(QStringLiteral("speak interrupt ")).size(), 1);
        QCOMPARE(textsPlayed(lines), QStringList());
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == kQuitWhileSpeaking)
        return quitWhileSpeaking(1, argv, QString::fromLocal8Bit(argv[2]).toInt());
    Bundle::setExecutableFileForTests(QStringLiteral(GLIMMERPAGE_TEST_BUNDLE "/Contents/MacOS/Glimmerpage"));
    App application(argc, argv);
    SpeakingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_speaking.moc"
