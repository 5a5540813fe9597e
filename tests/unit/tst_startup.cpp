// Start-up: the sound loaders' messages, the version check, the start values.
#include "TestSupport.h"

#include "app/App.h"
#include "app/ProductInfo.h"
#include "app/mGlobals.h"

#include <QtTest>

namespace {
// The sound files of a complete bundle; the tests copy all except the ones a row leaves out.
const QStringList kSounds = {"aSound.wav", "bSound.wav", "cSound.wav", "dSound.wav", "eSound.wav"};
}

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetProgramState();
        // A start-up that would end the program instead throws the QuitCalled caught below,
        // carrying its message.
        throwOnQuit();
    }
    // Releasing the sounds after each test makes the next one start with none loaded.
    void cleanup() { mGlobals::releaseSounds(); }

    void soundLoaderFailures_data()
    {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");

        // A row that removes one file leaves its message empty; the test looks it up in
        // kMissingMessage.
        auto missing = [](const char* file) {
            QTest::newRow(file) << QStringList{QString::fromLatin1(file)} << QString() << QString();
        };
        missing("aSound.wav");
        missing("bSound.wav");
        missing("cSound.wav");
        missing("dSound.wav");
        missing("eSound.wav");
        // Only the first listed file decides the message, so this row expects the aSound message.
        QTest::newRow("aSound and bSound") << QStringList{"aSound.wav", "bSound.wav"} << QString() << QString();
        // These rows break the layout of the bundle itself, and each expects its own message.
        QTest::newRow("bundle renamed") << QStringList() << "rename bundle" << "Program resources damaged. [100B]";
        QTest::newRow("Contents missing") << QStringList() << "remove Contents" << "Program resources damaged. [101B]";
        QTest::newRow("Resources missing") << QStringList() << "remove Resources" << "Program resources damaged. [102B]";
        QTest::newRow("Resources a file") << QStringList() << "Resources is a file" << "Program resources damaged. [103B.1]";
    }

    void soundLoaderFailures()
    {
        QFETCH(QStringList, missing);
        QFETCH(QString, damage);
        QFETCH(QString, message);

        // The message of a missing file follows the load order: chime, start,
        // forward, random, back.
        static const QMap<QString, QString> kMissingMessage = {
            {"aSound.wav", "Program resources damaged. [103B.2]"},
            {"dSound.wav", "Program resources damaged. [103C.2]"},
            {"cSound.wav", "Program resources damaged. [103E.2]"},
            {"eSound.wav", "Program resources damaged. [103E.2]"},
            {"bSound.wav", "Program resources damaged. [103D.2]"},
        };
        // Damage rows always carry a message, so first() is only called when missing holds a file.
        if (message.isEmpty())
            message = kMissingMessage.value(missing.first());

        QTemporaryDir holder;
        // The bundle is built inside a temporary directory that is removed when holder goes out of
        // scope.
        const QString bundle = holder.path() + "/Glimmerpage.app";
        QDir().mkpath(bundle + "/Contents/MacOS");
        QDir().mkpath(bundle + "/Contents/Resources");
        for (const QString& sound : kSounds) {
            if (!missing.contains(sound))
                QVERIFY(QFile::copy(builtResource(sound), bundle + "/Contents/Resources/" + sound));
        }
        // No file is created at this path; only the path is handed to Bundle.
        QString executable = bundle + "/Contents/MacOS/Glimmerpage";
        if (damage == "rename bundle") {
            QVERIFY(QDir().rename(bundle, holder.path() + "/Coloring.app"));
            // After the rename, the executable path has to point into the renamed bundle.
            executable = holder.path() + "/Coloring.app/Contents/MacOS/Glimmerpage";
        } else if (damage == "remove Contents") {
            QVERIFY(QDir(bundle + "/Contents").removeRecursively());
        } else if (damage == "remove Resources") {
            QVERIFY(QDir(bundle + "/Contents/Resources").removeRecursively());
        } else if (damage == "Resources is a file") {
            QVERIFY(QDir(bundle + "/Contents/Resources").removeRecursively());
            QFile file(bundle + "/Contents/Resources");
            // Opening for writing creates an empty file where the Resources directory was.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        Bundle::setExecutableFileForTests(executable);

        QString shown;
        try {
            App::Event_Open();
        } catch (const QuitCalled& quit) {
            // If Event_Open returns instead of quitting, shown stays empty and the comparison
            // fails.
            shown = quit.text;
        }
        QCOMPARE(shown, message);
    }

    void soundThatIsNotAWaveStartsSilently_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("this is not a sound at all, just words", 38);
        QFile real(builtResource("aSound.wav"));
        QVERIFY(real.open(QIODevice::ReadOnly));
        // The first 30 bytes of a real wave file, cut short.
        QTest::newRow("truncated") << real.read(30);
    }

    void soundThatIsNotAWaveStartsSilently()
    {
        QFETCH(QByteArray, bytes);
        TempBundle bundle;
        for (const QString& sound : kSounds)
            bundle.copyFromBuild(sound);
        // This write replaces the copied aSound.wav, and use() only comes after it.
        bundle.write("aSound.wav", bytes);
        bundle.use();

        App::Event_Open();
        // A damaged aSound.wav leaves chime empty without quitting, while the other four sounds
        // still load.
        QVERIFY(!mGlobals::chime);
        QVERIFY(mGlobals::sndStartProg && mGlobals::sndPageForward && mGlobals::sndRandom && mGlobals::sndPageBack);
    }

    void startValues()
    {
        useBuiltBundle();
        using namespace mGlobals;
        bSoundOn = false;
        iInstrument = 3;
        // These values differ from the start values, so the checks below show Event_Open set them
        // itself.
        iRememberPageNumber = 40;
        App::Event_Open();
        QCOMPARE(sTheFont, QString("Arial"));
        QCOMPARE(iTheFontSize, 12);
        QVERIFY(!bColoringWinIsOpen);
        QCOMPARE(iRememberPageNumber, 1);
        QVERIFY(!bCurrColorWinOpen && !bDarkerWinOpen && !bLighterCWinOpen);
        QVERIFY(bSoundOn && bStaticToneForColor && bPrintOK && bSpeechAvailable);
        QVERIFY(!bUseRandomTone && !bUseRandomInstrument && !bPlay);
        QCOMPARE(iInstrument, 9);
        QCOMPARE(iTone, 0);
        QVERIFY(chime && sndStartProg && sndPageForward && sndPageBack && sndRandom);
        // chime comes from aSound.wav and sndPageBack from bSound.wav.
        QCOMPARE(chime->fileName(), QString("aSound.wav"));
        QCOMPARE(sndPageBack->fileName(), QString("bSound.wav"));
    }

    void versionCheck_data()
    {
        QTest::addColumn<std::optional<int>>("version");
        QTest::addColumn<bool>("refused");
        QTest::newRow("10.4.15") << std::optional<int>(4175) << true;
        // The boundary lies between 4175, refused, and 4176, accepted.
        QTest::newRow("10.5.0") << std::optional<int>(4176) << false;
        QTest::newRow("10.15.7") << std::optional<int>(0x10f7) << false;
        // A failed query gives no value and must not refuse the start.
        QTest::newRow("query failed") << std::optional<int>() << false;
    }

    void versionCheck()
    {
        QFETCH(std::optional<int>, version);
        QFETCH(bool, refused);
        QCOMPARE(systemVersionRefused(version), refused);
    }

    void versionMessage()
    {
        QCOMPARE(minimumSystemMessage(),
                 QString("This program requires Mac OS X 10.5 or higher.  Find versions of this program for "
                         "other or older systems at ")
                     + productWebAddress());
    }
};

// QTEST_MAIN supplies main; init and cleanup run around each test function, and each _data slot
// feeds rows to the test of the same name.
QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
