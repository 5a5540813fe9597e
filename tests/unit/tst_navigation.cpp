// Page turning: the arrows, the slider and RANDOM, the page-turn sounds,
// verification of every page, and the captions.
#include "TestSupport.h"

#include "app/mGlobals.h"
#include "coloring_window/pages/CaptionTable.h"
#include "coloring_window/pages/ProbeTable.h"
#include "platform/BevelButton.h"
#include "platform/Label.h"
#include "platform/Random.h"

#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

using namespace mGlobals;

namespace {

QStringList soundsPlayed()
{
    QStringList sounds;
    for (const QString& line : AudioLog::lines()) {
        if (line.startsWith("sound "))
            sounds.append(line.section(' ', 1, 1));
    }
    return sounds;
}

// A child dragging the thumb: the value changes only when it is let go.
void drag(QSlider* slider, const QList<int>& positions)
{
    // The thumb passes each position while held. The navigation test expects at most one
    // valueChanged, for where it is let go.
    slider->setSliderDown(true);
    for (int position : positions)
        slider->setSliderPosition(position);
    slider->setSliderDown(false);
}

} // namespace

class NavigationTest : public QObject
{
    Q_OBJECT

    wColoringPages* w = nullptr;

    // Jumps to a page, records it as the page the last change came from, and clears the log so
    // only the action under test is logged.
    void goTo(int page)
    {
        w->slidePageChange->setValue(page);
        w->iPageNumberWas = page;
        AudioLog::clear();
    }

private slots:
    void init()
    {
        startProgram();
        w = openColoringWindow();
        QVERIFY(w);
        AudioLog::clear();
    }

    void cleanup()
    {
        // Puts back the default random source after tests that replace it.
        Random::setSource({});
        closeAllWindows();
        w = nullptr;
    }

    void navigation_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("next from page 1") << 1 << "next" << 2 << QStringList{"cSound.wav"};
        QTest::newRow("previous from page 4") << 4 << "previous" << 3 << QStringList{"bSound.wav"};
        QTest::newRow("next from 99") << 99 << "next" << 100 << QStringList{"cSound.wav"};
        QTest::newRow("previous from 2") << 2 << "previous" << 1 << QStringList{"bSound.wav"};
        QTest::newRow("drag from 3 to 80") << 3 << "drag 80" << 80 << QStringList{"cSound.wav"};
        QTest::newRow("drag from 80 back to 10") << 80 << "drag 10" << 10 << QStringList{"bSound.wav"};
        // The drag leaves 50 and returns to it, so there is no value change and no turn sound.
        QTest::newRow("drag back to where it was") << 50 << "drag 50" << 50 << QStringList();
    }

    void navigation()
    {
        QFETCH(int, from);
        QFETCH(QString, action);
        QFETCH(int, to);
        QFETCH(QStringList, sounds);
        goTo(from);
        QSignalSpy changes(w->slidePageChange, &QSlider::valueChanged);
        if (action == "next")
            w->bbNext->click();
        else if (action == "previous")
            w->bbPrevious->click();
        else
            drag(w->slidePageChange, {from + 7, 60, 20, action.section(' ', 1).toInt()});
        // One valueChanged for a real move, none when the drag ends where it began.
        QCOMPARE(changes.count(), from == to ? 0 : 1);
        QCOMPARE(w->iPageNumber, to);
        QCOMPARE(w->stPage->text(), QString("Page %1 of 100").arg(to));
        QCOMPARE(w->stCaption->text(), captionForPage(to));
        QCOMPARE(w->q3, pageFromBundle(to));
        QCOMPARE(w->bbPrevious->isEnabled(), to != 1);
        QCOMPARE(w->bbNext->isEnabled(), to != 100);
        QCOMPARE(soundsPlayed(), sounds);
        QCOMPARE(iInstrument, 9);
    }

    void soundOffChangesEverythingButTheSound()
    {
        bSoundOn = false;
        w->bbNext->click();
        drag(w->slidePageChange, {70});
        w->BevelButton1->click();
        const int page = w->iPageNumber;
        // RANDOM ran after the drag to 70, so the page moved off 70.
        QVERIFY(page != 70);
        QCOMPARE(w->stPage->text(), QString("Page %1 of 100").arg(page));
        QCOMPARE(w->stCaption->text(), captionForPage(page));
        QCOMPARE(AudioLog::lines(), QStringList());
        // With sound off the RANDOM mark is kept for the next page change.
        QVERIFY(w->bRandomClicked);
    }

    void randomNeverStaysOnThePage()
    {
        bSoundOn = false;
        QSet<int> reached;
        for (int i = 0; i < 60; ++i) {
            // Every draw starts from page 37. Reaching over 20 different pages in 60 draws shows
            // the choice is spread out.
            w->slidePageChange->setValue(37);
            w->BevelButton1_Action();
            QVERIFY(w->iPageNumber != 37);
            QCOMPARE(w->iPageNumber, w->slidePageChange->value());
            reached.insert(w->iPageNumber);
        }
        QVERIFY(reached.size() > 20);
    }

    // RANDOM draws again while the draw is the page on screen.
    void randomDrawsAgainOnTheSamePage()
    {
        bSoundOn = false;
        goTo(37);
        QList<int> draws = {37, 37, 37, 52, 9};
        int drawn = 0;
        // QCOMPARE can only return from a void function, so the range check runs in an inner
        // lambda. The three 37s are refused and the fourth draw, 52, is taken.
        Random::setSource([&](int low, int high) {
            [&] { QCOMPARE(low, 1); QCOMPARE(high, 100); }();
            return draws.at(drawn++);
        });
        w->BevelButton1_Action();
        QCOMPARE(drawn, 4);
        QCOMPARE(w->iPageNumber, 52);
        QCOMPARE(w->slidePageChange->value(), 52);
        QCOMPARE(w->stCaption->text(), captionForPage(52));
    }

    // The window manager closes the window while a page change waits: the
    // change ends there, with no late sound and no page drawn into a closed
    // window (the sanitizer build reads any freed picture).
    void closedWhileRandomWaits_data()
    {
        QTest::addColumn<QString>("wait");
        QTest::newRow("for a draw that is not the page on screen") << "draw";
        QTest::newRow("for the random sound to end") << "sound";
    }

    void closedWhileRandomWaits()
    {
        QFETCH(QString, wait);
        goTo(37);
        QPointer<wColoringPages> window(w);
        int drawn = 0;
        Random::setSource([&](int, int) {
            ++drawn;
            // Only the first draw equals the page, which forces a retry. The queued close runs
            // while that retry waits.
            if (wait == "draw" && drawn == 1)
                return 37; // the retry waits, and the window closes meanwhile
            return 60;
        });
        if (wait == "draw")
            QMetaObject::invokeMethod(w, [] { QApplication::closeAllWindows(); }, Qt::QueuedConnection);
        else
            QTimer::singleShot(50, w, [] { QApplication::closeAllWindows(); });
        w->BevelButton1_Action();
        // The window is either destroyed or marked closed.
        QVERIFY(!window || window->isClosed());
        QCOMPARE(drawn, 1);
        const QStringList sounds = soundsPlayed();
        // A close during the draw comes before any sound. A close during the sound leaves only
        // eSound, with no turn sound.
        QCOMPARE(sounds, wait == "draw" ? QStringList() : QStringList{"eSound.wav"});
        if (window) {
            // The closed window holds no page picture. Its page number shows how far the change
            // got: 60 was drawn only in the sound case.
            QVERIFY(window->q3.isNull());
            QCOMPARE(window->iPageNumber, wait == "draw" ? 37 : 60);
        }
        w = nullptr;
    }

    void randomPlaysItsSoundToTheEndThenTheTurn()
    {
        goTo(37);
        QElapsedTimer clock;
        clock.start();
        w->BevelButton1_Action();
        const qint64 elapsed = clock.elapsed();
        const QString turn = w->iPageNumber > 37 ? "cSound.wav" : "bSound.wav";
        // The random sound comes first, then the turn sound for the direction moved, logged last
        // at volume 100.
        QCOMPARE(soundsPlayed(), (QStringList{"eSound.wav", turn}));
        QVERIFY(AudioLog::lines().last().endsWith("volume 100"));
        // The handler waited for the random sound, and not much longer.
        QVERIFY2(elapsed >= mGlobals::sndRandom->length().count() - 100, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < mGlobals::sndRandom->length().count() + 2000, qPrintable(QString::number(elapsed)));
        QVERIFY(!w->bRandomClicked);
    }

    void everyPagePassesVerificationInAnyOrder()
    {
        bSoundOn = false;
        QList<int> order;
        for (int page = 2; page <= 100; ++page)
            order.append(page);
        // Then backward by 7 from 99, ending exactly at 1 (99 - 14 * 7).
        for (int page = 99; page >= 1; page -= 7)
            order.append(page);
        for (int page : order) {
            w->slidePageChange->setValue(page); // a failure would throw
            QVERIFY(w->mVerify());
        }
    }

    // Any one probe pixel a shade off fails the page: white ones made the
    // lightest gray, black ones the darkest.
    void everyDamagedProbeFailsThePage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("probe");
        for (int page : {1, 37, 100}) {
            for (int probe = 0; probe < 5; ++probe)
                QTest::addRow("page %d probe %d", page, probe + 1) << page << probe;
        }
    }

    void everyDamagedProbeFailsThePage()
    {
        QFETCH(int, page);
        QFETCH(int, probe);
        bSoundOn = false;
        w->slidePageChange->setValue(page);
        QVERIFY(w->mVerify());
        // Probes are numbered 0 to 4. Code "w" means the pixel must be pure white, anything else
        // pure black.
        const ProbePoint& p = (*probePointsForPage(page))[probe];
        const bool white = QByteArray(p.code) == "w";
        QCOMPARE(w->q3.pixel(p.x, p.y) & 0xFFFFFF, white ? 0xFFFFFFu : 0u);
        // One step off in every channel must be enough to fail the page.
        w->q3.setPixel(p.x, p.y, white ? qRgb(254, 254, 254) : qRgb(1, 1, 1));
        QVERIFY(!w->mVerify());
    }

    void verificationComparesExactly()
    {
        QVERIFY(w->mVerify());
        // An unknown code fails, and so does column 3200, one past the page's last column.
        QVERIFY(!w->mCheckPixel(5, 5, "x"));
        QVERIFY(!w->mCheckPixel(3200, 0, "w"));
        w->iPageNumber = 101;
        // Page 101 has no probes, so verification fails.
        QVERIFY(!w->mVerify());
    }

    void captions_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::newRow("page 15") << 15 << "A magic wand is a handy thing to have!";
        QTest::newRow("page 20") << 20 << "Gems are so shiny and beautiful!";
        QTest::newRow("page 100") << 100 << "The kingdom is happy and at peace.";
        // The ellipsis is one Unicode character, decoded from UTF-8 to match the caption table.
        QTest::newRow("page 14, with an ellipsis") << 14 << QString::fromUtf8("Shh\u2026 the princess is fast asleep in her canopy bed.");
    }

    void captions()
    {
        QFETCH(int, page);
        QFETCH(QString, caption);
        goTo(page);
        QCOMPARE(w->stCaption->text(), caption);
        w->stCaption_MouseDown(QPoint());
        // A release far outside the caption still speaks. The two releases give two "speak
        // interrupt" lines and the press gives none.
        w->stCaption_MouseUp(QPoint(-30, 400)); // released anywhere
        w->stCaption_MouseUp(QPoint());
        QCOMPARE(AudioLog::lines(), (QStringList{"speak interrupt " + caption, "speak interrupt " + caption}));
        w->bbNext->click();
        // The clamp keeps the expected caption at 100 for the last page, which has no next page to
        // turn to.
        QCOMPARE(w->stCaption->text(), captionForPage(page + 1 > 100 ? 100 : page + 1));
    }

    void captionSilentWithSoundOff()
    {
        bSoundOn = false;
        w->stCaption_MouseUp(QPoint());
        QCOMPARE(AudioLog::lines(), QStringList());
        bSoundOn = true;
        w->stCaption_MouseUp(QPoint());
        // One release with sound on gives one log line, so speech follows the sound setting.
        QCOMPARE(AudioLog::lines().size(), 1);
    }

    void coloringIsLostWhenThePageChanges()
    {
        goTo(5);
        w->q3.fill(Qt::red);
        w->bbNext->click();
        w->bbPrevious->click();
        // Going back reloads the page from the bundle, so the red fill is gone.
        QCOMPARE(w->q3, pageFromBundle(5));
    }
};

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
