// Coloring: the fill on click, the crayons, the shade keys, the note rules
// and the color tip windows.
#include "TestSupport.h"

#include "app/mGlobals.h"
#include "coloring_window/pages/ProbeTable.h"
#include "coloring_window/tools/PageMapping.h"
#include "coloring_window/tools/Shading.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Label.h"
#include "platform/Oval.h"
#include "resources/Resources.h"
#include "sound/ToneRules.h"
#include "windows/wCurrentColorMsg.h"
#include "windows/wDarkerMsg.h"
#include "windows/wLighterMsg.h"

#include <QPushButton>
#include <QtTest>
#include <deque>

using namespace mGlobals;

namespace {

// An independent fill of the page file: 4-connected, the seed's exact color.
QImage filledPage(QImage page, QPoint seed, QRgb color)
{
    // Only pixels of exactly the seed's starting color are replaced. The seed and each neighbour
    // are painted as they are queued, so a painted pixel no longer matches `old` and is not queued
    // again.
    const QRgb old = page.pixel(seed);
    std::deque<QPoint> queue{seed};
    page.setPixel(seed, color);
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        // Only the four side neighbours are visited, never diagonals. A fill therefore does not
        // pass through a gap where two outline pixels touch only at a corner.
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = p + d;
            // valid() keeps the walk inside the image, so a seed next to the page border just
            // stops there.
            if (page.valid(n) && page.pixel(n) == old) {
                page.setPixel(n, color);
                queue.push_back(n);
            }
        }
    }
    // `page` was taken by value, so the caller's image is left as it was.
    return page;
}

// A canvas point over white page pixels: page 1's first probe point.
QPoint whiteCanvasPoint(QSize canvas)
{
    // Probe coordinates are page pixels, scaled here by canvas width / 3200 and height / 2400 with
    // the fraction dropped. For example, a probe at (1600, 1200) on an 800 by 600 canvas gives
    // (400, 300). This keeps the point white at any canvas size.
    const ProbePoint& probe = probePointsForPage(1)->front();
    return QPoint(probe.x * canvas.width() / 3200, probe.y * canvas.height() / 2400);
}

QPoint blackCanvasPoint()
{
    // Page 1's second probe point, divided by 4. That is the design-size factor (800 by 600
    // canvas), so unlike whiteCanvasPoint this lands on the outline only at that size.
    const ProbePoint& probe = (*probePointsForPage(1))[1];
    return QPoint(probe.x / 4, probe.y / 4);
}

QStringList notesPlayed()
{
    // Keeps only note starts (velocity 127); the velocity 0 stop lines are left out. The second
    // word is the note, so "note 72 velocity 127 …" gives "72".
    QStringList notes;
    for (const QString& line : AudioLog::lines()) {
        if (line.startsWith("note ") && line.contains("velocity 127"))
            notes.append(line.section(' ', 1, 1));
    }
    return notes;
}

} // namespace

// Every slot gets a freshly started program with its coloring window in `w`, set by init and
// cleared by cleanup.
class ColoringTest : public QObject
{
    Q_OBJECT

    wColoringPages* w = nullptr;

    // Both helpers pass the window held in `w`, so they are valid only between init and cleanup.
    void release(QPoint point) { releaseOnCanvas(*w, point); }
    void chooseCrayon(int index) { pickCrayon(*w, index); }

    // Lets the note timer start the note asked for and stop it again.
    void letNotesPlay() { QVERIFY(tickNotes(*w) <= 2); }

private slots:
    // The log is cleared after the window opens, so sounds made while opening never count in a
    // slot's checks.
    void init()
    {
        startProgram();
        w = openColoringWindow();
        QVERIFY(w);
        AudioLog::clear();
    }

    void cleanup()
    {
        closeAllWindows();
        // Slots that close the window themselves also reset `w`, so nothing later reaches a
        // deleted window.
        w = nullptr;
    }

    void mapping_data()
    {
        QTest::addColumn<QPoint>("canvasPoint");
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QPoint>("pagePoint");
        // At the design size every coordinate is multiplied by 4: (400, 300) becomes (1600, 1200).
        QTest::newRow("middle at the design size") << QPoint(400, 300) << QSize(800, 600) << QPoint(1600, 1200);
        QTest::newRow("last pixel at the design size") << QPoint(799, 599) << QSize(800, 600) << QPoint(3196, 2396);
        // Each expected point is the canvas point scaled by 3200/width and 2400/height with the
        // fraction dropped. For example, 999·3200/1000 = 3196.8 gives 3196, and 699·2400/700 =
        // 2396.6 gives 2396.
        QTest::newRow("enlarged canvas") << QPoint(999, 699) << QSize(1000, 700) << QPoint(3196, 2396);
        QTest::newRow("largest canvas") << QPoint(3104, 2314) << QSize(3105, 2315) << QPoint(3198, 2398);
        // The result is not clamped: 880·4 = 3520 lies past the 3200 scale, and the release tests
        // rely on such points filling nothing.
        QTest::newRow("right of the canvas") << QPoint(880, 100) << QSize(800, 600) << QPoint(3520, 400);
    }

    void mapping()
    {
        QFETCH(QPoint, canvasPoint);
        QFETCH(QSize, canvas);
        QFETCH(QPoint, pagePoint);
        QCOMPARE(mapToPage(canvasPoint, canvas), pagePoint);
    }

    void fillMatchesAnIndependentFill_data()
    {
        QTest::addColumn<QSize>("content");
        // 895 by 685 is the content size the windowBounds rows use for the window.
        QTest::newRow("design size") << QSize(895, 685);
        QTest::newRow("enlarged") << QSize(1095, 785);
    }

    void fillMatchesAnIndependentFill()
    {
        QFETCH(QSize, content);
        // The size must have taken effect before Canvas1's size is read for the point and the
        // seed.
        resizeContent(w, content);
        waitForResized(w);
        chooseCrayon(0);
        const QPoint point = whiteCanvasPoint(w->Canvas1->size());
        const QPoint seed = mapToPage(point, w->Canvas1->size());
        // The expected page is built from the unchanged page file before the release, with crayon
        // 0's red, so the two fills start from the same pixels.
        const QImage expected = filledPage(pageFromBundle(1), seed, qRgb(255, 0, 0));
        // A color no page pixel has, so the checks below prove the release stored the white found
        // under the click.
        w->cClickedColor = RGB(1, 2, 3);
        w->cClickedColor2 = RGB(1, 2, 3);
        release(point);
        QCOMPARE(w->cClickedColor, RGB(255, 255, 255));
        QCOMPARE(w->cClickedColor2, RGB(255, 255, 255));
        // The whole page image is compared, so the program's fill must match the reference fill
        // pixel for pixel, not just at the click.
        QCOMPARE(w->q3, expected);
        // The fill is on screen at once.
        QCOMPARE(w->Canvas1->grab().toImage().pixel(point), qRgb(255, 0, 0));
    }

    void windowBounds_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inside");
        // The bounds are inclusive: x = 895 and y = 685 still count as inside, and one pixel
        // further or -1 does not.
        QTest::newRow("top left corner") << QPoint(0, 0) << true;
        QTest::newRow("x = width") << QPoint(895, 300) << true;
        QTest::newRow("y = height") << QPoint(300, 685) << true;
        QTest::newRow("x = width + 1") << QPoint(896, 300) << false;
        QTest::newRow("y = height + 1") << QPoint(300, 686) << false;
        QTest::newRow("x = -1") << QPoint(-1, 300) << false;
        QTest::newRow("y = -1") << QPoint(300, -1) << false;
    }

    void windowBounds()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        QCOMPARE(insideWindowBounds(point, QSize(895, 685)), inside);
    }

    // Every release plays its tone, also where it fills nothing.
    void releasesThatFillNothing_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("on an outline") << "outline";
        QTest::newRow("at x = window width") << "x=W";
        QTest::newRow("right of the canvas") << "right";
        QTest::newRow("at x = -1") << "x=-1";
        QTest::newRow("at x = window width + 1") << "x=W+1";
        QTest::newRow("below the window") << "y=H+1";
    }

    void releasesThatFillNothing()
    {
        QFETCH(QString, where);
        // The crayon's own note is let run first, so the bPlay check below is about the release
        // alone.
        chooseCrayon(4);
        letNotesPlay();
        const QImage before = w->q3.copy();
        const QRgb clicked2 = w->cClickedColor2;
        // Every point except the outline and below-window cases uses the white probe's row, so
        // only x decides where the release falls.
        const int y = whiteCanvasPoint(w->Canvas1->size()).y();
        // At the design size 850 is past the 800-wide canvas but inside the 895-wide window: the
        // click counts, yet there is no page under it.
        const QMap<QString, QPoint> points = {
            {"outline", blackCanvasPoint()},
            {"x=W", QPoint(w->Width(), y)},
            {"right", QPoint(850, y)},
            {"x=-1", QPoint(-1, y)},
            {"x=W+1", QPoint(w->Width() + 1, y)},
            {"y=H+1", QPoint(100, w->Height() + 1)},
        };
        release(points.value(where));
        QCOMPARE(w->q3, before);
        QCOMPARE(w->cClickedColor2, clicked2);
        QVERIFY(bPlay);
    }

    // The canvas shows a scaled copy of the page, so the outline test on the
    // canvas and the one on the page can disagree: either one stops the fill.
    void outlineOnTheCanvasOrOnThePageStopsTheFill_data()
    {
        QTest::addColumn<bool>("blackOnCanvas");
        QTest::newRow("black on the canvas, white on the page") << true;
        QTest::newRow("white on the canvas, black on the page") << false;
    }

    void outlineOnTheCanvasOrOnThePageStopsTheFill()
    {
        QFETCH(bool, blackOnCanvas);
        chooseCrayon(0);
        const QPoint point = whiteCanvasPoint(w->Canvas1->size());
        const QPoint pagePoint = mapToPage(point, w->Canvas1->size());
        // q is drawn at the screen's pixel ratio, so the canvas point is scaled to reach the pixel
        // actually shown. At ratio 2, (400, 300) becomes (800, 600).
        const qreal ratio = w->q.devicePixelRatio();
        const QPoint shown(int(point.x() * ratio), int(point.y() * ratio));
        // The two images must not share data, or blacking one pixel would change both and the test
        // could not tell the two outline checks apart.
        QVERIFY(w->q.cacheKey() != w->q3.cacheKey());
        if (blackOnCanvas)
            w->q.setPixel(shown, qRgb(0, 0, 0));
        else
            w->q3.setPixel(pagePoint, qRgb(0, 0, 0));
        const QImage before = w->q3.copy();
        release(point);
        QCOMPARE(w->q3, before);
    }

    void secondReleaseInTheSameAreaNeitherFillsNorRedraws()
    {
        chooseCrayon(3);
        const QPoint point = whiteCanvasPoint(w->Canvas1->size());
        release(point);
        // A QImage's cacheKey changes when its pixels are written, so an unchanged key shows q was
        // neither refilled nor redrawn.
        const qint64 drawn = w->q.cacheKey();
        const QImage filled = w->q3.copy();
        release(point);
        QCOMPARE(w->q.cacheKey(), drawn);
        QCOMPARE(w->q3, filled);
    }

    void shadedColorFillsAgain()
    {
        chooseCrayon(0);
        const QPoint point = whiteCanvasPoint(w->Canvas1->size());
        release(point);
        // Upper and lower case keys both darken. Two steps take red from 255 to 245, and the zero
        // channels rise to 10.
        w->Event_KeyDown("D");
        w->Event_KeyDown("d");
        QCOMPARE(w->ovlCurrentColor->FillColor(), qRgb(245, 10, 10));
        release(point);
        QCOMPARE(w->q3.pixel(mapToPage(point, w->Canvas1->size())), qRgb(245, 10, 10));
    }

    void blackCrayonAreaCanBeFilledAgain()
    {
        // Crayon 10 is 10,10,10, not pure black, so its fill is not mistaken for outline and
        // yellow (crayon 2) can cover it.
        chooseCrayon(10);
        QCOMPARE(w->cSelectedColor, RGB(10, 10, 10));
        const QPoint point = whiteCanvasPoint(w->Canvas1->size());
        release(point);
        chooseCrayon(2);
        release(point);
        QCOMPARE(w->q3.pixel(mapToPage(point, w->Canvas1->size())), qRgb(255, 255, 0));
    }

    void shading_data()
    {
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QRgb>("expected");
        // The rows expect darkening to take 5 off each channel but never leave one under 10, and
        // lightening to add 5 up to 255. Orange 255,165,0 darkened gives 250,160,10, then
        // 245,155,10.
        QTest::newRow("white lightened") << RGB(255, 255, 255) << "L" << RGB(255, 255, 255);
        QTest::newRow("white darkened") << RGB(255, 255, 255) << "d" << RGB(250, 250, 250);
        QTest::newRow("black crayon darkened") << RGB(10, 10, 10) << "D" << RGB(10, 10, 10);
        QTest::newRow("blue darkened") << RGB(0, 0, 255) << "D" << RGB(10, 10, 250);
        QTest::newRow("red lightened") << RGB(255, 0, 0) << "l" << RGB(255, 5, 5);
        QTest::newRow("orange darkened twice") << RGB(255, 165, 0) << "DD" << RGB(245, 155, 10);
        // The space in this string is a key too. Keys that do not shade still return handled but
        // leave the color alone and request no tone.
        QTest::newRow("other keys ignored") << RGB(255, 165, 0) << "x1 q" << RGB(255, 165, 0);
    }

    void shading()
    {
        QFETCH(QRgb, color);
        QFETCH(QString, keys);
        QFETCH(QRgb, expected);
        w->ovlCurrentColor->setFillColor(color);
        w->cSelectedColor = color;
        for (const QChar key : keys)
            QVERIFY(w->Event_KeyDown(QString(key))); // every key is reported handled
        QCOMPARE(w->cSelectedColor, expected);
        QCOMPARE(colorOf(w->ovlCurrentColor->FillColor()), expected);
        QCOMPARE(bPlay, keys != "x1 q");
    }

    void keysReachTheWindow()
    {
        // Sent through the event system rather than Event_KeyDown, starting from the window's
        // initial white crayon: 255 darkened to 250, then lightened back to 255.
        QTest::keyClick(w, Qt::Key_D, Qt::ShiftModifier);
        QCOMPARE(w->cSelectedColor, RGB(250, 250, 250));
        QTest::keyClick(w, Qt::Key_L);
        QCOMPARE(w->cSelectedColor, RGB(255, 255, 255));
    }

    // Each well shows a crayon of the very color it fills with, plain and chosen.
    void wellsShowTheColorTheyFill()
    {
        // Converting to RGB32 lets backdrops in any format compare by colorOf. At least 100
        // matching pixels means a visible crayon, not a stray pixel.
        auto pixelsOf = [](const QImage& picture, QRgb color) {
            const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
            int count = 0;
            for (int y = 0; y < rgb.height(); ++y) {
                for (int x = 0; x < rgb.width(); ++x)
                    count += colorOf(rgb.pixel(x, y)) == color;
            }
            return count;
        };
        for (int well = 0; well < wColoringPages::kWellCount; ++well) {
            const QImage plain = w->cvColorWell[size_t(well)]->Backdrop();
            chooseCrayon(well);
            const QImage chosen = w->cvColorWell[size_t(well)]->Backdrop();
            // Choosing a well must give it a new backdrop image, the chosen look, different from
            // its plain one.
            QVERIFY(chosen.cacheKey() != plain.cacheKey());
            QVERIFY2(pixelsOf(plain, w->cSelectedColor) >= 100, qPrintable(QString("well %1 plain").arg(well)));
            QVERIFY2(pixelsOf(chosen, w->cSelectedColor) >= 100, qPrintable(QString("well %1 chosen").arg(well)));
        }
    }

    void crayonChoiceChangesAtMostTwoWells()
    {
        // Cache keys serve as the identity of each well's current backdrop, so comparing lists
        // shows which wells were redrawn.
        auto backdrops = [&] {
            QList<qint64> keys;
            for (const Canvas* well : w->cvColorWell)
                keys.append(well->Backdrop().cacheKey());
            return keys;
        };
        const QList<qint64> start = backdrops();
        chooseCrayon(7);
        QList<qint64> now = backdrops();
        QCOMPARE(w->cSelectedColor, RGB(255, 255, 255));
        // With 11 wells, choosing well 7 from the start redraws only well 7.
        for (int i = 0; i < 11; ++i)
            QCOMPARE(now[i] != start[i], i == 7);

        const QList<qint64> before = now;
        chooseCrayon(2);
        now = backdrops();
        for (int i = 0; i < 11; ++i)
            QCOMPARE(now[i] != before[i], i == 7 || i == 2);
        // Well 7 goes back to the very image it had at the start, so plain backdrops are reused
        // rather than painted anew.
        QCOMPARE(now[7], start[7]);

        // The chosen well again: the exact crayon color, no backdrop change.
        w->Event_KeyDown("D");
        chooseCrayon(2);
        QCOMPARE(backdrops(), now);
        QCOMPARE(w->cSelectedColor, RGB(255, 255, 0));
        QCOMPARE(w->ovlCurrentColor->FillColor(), qRgb(255, 255, 0));
    }

    void noteRules_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("notes");
        // c:Y is a release on the page at height Y, w:i a crayon, k:K a key.
        QTest::newRow("first click after start") << "c:300" << QStringList{"50"};
        // The gray crayon (52), one click lower (51), then 45 clicks each higher
        // than the one before: up a semitone a click to 90, then 90 again.
        QString climb = "w:9 c:500";
        // Crayon 9's note 52, then 51 for the first release at y = 500.
        QStringList climbed = {"52", "51"};
        for (int i = 1; i <= 45; ++i) {
            // Each release is 10 pixels higher (smaller y) than the last. The note 51 + i reaches
            // 90 at i = 39, and releases 40 to 45 stay at 90.
            climb += QString(" c:%1").arg(500 - i * 10);
            climbed.append(QString::number(std::min(51 + i, 90)));
        }
        QTest::newRow("climbing to 90 and staying") << climb << climbed;
        // After the gray crayon's 52, the first release gives 51 and each lower release one less,
        // stopping at 50.
        QTest::newRow("falling to 50 and staying") << "w:9 c:10 c:20 c:30 c:40 c:50"
                                                    << QStringList{"52", "51", "50", "50", "50", "50"};
        QTest::newRow("same height") << "c:200 c:200" << QStringList{"50", "50"};
        // Red starts at 88, and each L raises the note by one. The third L, past 90, expects 50.
        QTest::newRow("red then L three times") << "w:0 k:L k:L k:L" << QStringList{"88", "89", "90", "50"};
        QTest::newRow("black crayon") << "w:10" << QStringList{"50"};
    }

    void noteRules()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, notes);
        // iTone is reset because it is a global that may hold a tone from an earlier row.
        iTone = 0; // as after start-up
        for (const QString& step : script.split(' ')) {
            const QString kind = step.section(':', 0, 0);
            const QString value = step.section(':', 1, 1);
            if (kind == "c")
                release(QPoint(100, value.toInt()));
            else if (kind == "w")
                chooseCrayon(value.toInt());
            else
                w->Event_KeyDown(value);
            letNotesPlay();
        }
        QCOMPARE(notesPlayed(), notes);
        // The last note must also have been stopped, with velocity 0 on instrument 9.
        QVERIFY(AudioLog::lines().contains("note " + notes.last() + " velocity 0 instrument 9"));
    }

    // Choosing a crayon only requests the note: the first tick starts it and keeps the timer
    // running, the second stops it and the timer.
    void noteStartsAtTheNextTickAndStopsAtTheOneAfter()
    {
        chooseCrayon(4);
        QVERIFY(bPlay);
        QVERIFY(w->Timer2.isActive());
        QVERIFY(notesPlayed().isEmpty());
        w->Timer2_Action();
        QCOMPARE(notesPlayed(), QStringList{"72"});
        QVERIFY(w->Timer2.isActive());
        QVERIFY(!AudioLog::lines().contains("note 72 velocity 0 instrument 9"));
        w->Timer2_Action();
        QVERIFY(!w->Timer2.isActive());
        QVERIFY(AudioLog::lines().contains("note 72 velocity 0 instrument 9"));
    }

    void noteTimerRunsByItself()
    {
        closeAllWindows();
        // The window opened by init is closed first, since the new period has to be set before a
        // window is opened.
        wColoringPages::setNoteTimerPeriod(std::chrono::milliseconds(100));
        w = openColoringWindow();
        QVERIFY(w);
        QCOMPARE(w->Timer2.interval(), 100);
        AudioLog::clear();
        chooseCrayon(4);
        QSignalSpy ticks(&w->Timer2, &QTimer::timeout);
        // Waits up to 2 s for the first real tick. QTRY then waits for the timer to stop itself,
        // after exactly two ticks.
        QVERIFY(ticks.wait(2000));
        QCOMPARE(notesPlayed(), QStringList{"72"});
        QTRY_VERIFY(!w->Timer2.isActive());
        QCOMPARE(ticks.count(), 2);
        QVERIFY(AudioLog::lines().contains("note 72 velocity 0 instrument 9"));
    }

    void soundOffStillSetsTheCrayonTone()
    {
        // With sound off the crayon's tone, 84 for crayon 1, is still stored, but nothing is
        // played or logged.
        bSoundOn = false;
        chooseCrayon(1);
        QCOMPARE(iTone, 84);
        QVERIFY(!bPlay);
        QVERIFY(!w->Timer2.isActive());
        QCOMPARE(AudioLog::lines(), QStringList());
        bSoundOn = true;
        // Sound back on, the first release plays 83, one below the stored crayon tone, as in the
        // climbing row.
        release(QPoint(100, 300));
        letNotesPlay();
        QCOMPARE(notesPlayed(), QStringList{"83"});
    }

    // The window closes while the note timer silences the notes one by one.
    void closedWhileNotesStop()
    {
        chooseCrayon(4);
        w->Timer2_Action(); // the note starts
        QPointer<wColoringPages> window(w);
        // Queued, the close does not run now but when events are next processed during the
        // following tick. QPointer notices if the window is deleted.
        QMetaObject::invokeMethod(w, [] { QApplication::closeAllWindows(); }, Qt::QueuedConnection);
        w->Timer2_Action(); // the notes stop, and the window closes meanwhile
        QVERIFY(!window || window->isClosed());
        if (window)
            QVERIFY(!window->Timer2.isActive());
        // The window may be gone, so cleanup must not touch it.
        w = nullptr;
    }

    void instrumentBackToNine()
    {
        // Whatever instrument was set before, the call leaves 9.
        iInstrument = 30;
        mRandomInstrument();
        QCOMPARE(iInstrument, 9);
    }

    void tipClosesAndClearsItsFlag_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("how");
        for (int tip = 0; tip < 3; ++tip) {
            QTest::addRow("tip %d by OK", tip) << tip << "OK";
            QTest::addRow("tip %d by Return", tip) << tip << "Return";
            QTest::addRow("tip %d by activating the main window", tip) << tip << "activate";
        }
    }

    void tipClosesAndClearsItsFlag()
    {
        QFETCH(int, tip);
        QFETCH(QString, how);
        // Flags, messages and windows share one order: 0 current color, 1 darker, 2 lighter.
        const QList<bool*> flags = {&bCurrColorWinOpen, &bDarkerWinOpen, &bLighterCWinOpen};
        const QStringList messages = {
            "This circle displays the currently selected color.",
            "Tap the D key on your keyboard to DARKEN the currently selected color.",
            "Tap the L key on your keyboard to LIGHTEN the currently selected color.",
        };
        if (tip == 0) {
            // Release points far outside the widgets still open the tips, so the tip opens on the
            // up event wherever the pointer ends.
            w->ovlCurrentColor_MouseDown(QPoint());
            w->ovlCurrentColor_MouseUp(QPoint(-40, 90));
        } else if (tip == 1) {
            w->StaticText1_MouseDown(QPoint());
            w->StaticText1_MouseUp(QPoint(500, 500));
        } else {
            w->StaticText2_MouseDown(QPoint());
            w->StaticText2_MouseUp(QPoint());
        }
        // existing() gives the open instance of each tip type, viewed through their common
        // TipWindow base.
        QPointer<TipWindow> window = tip == 0 ? static_cast<TipWindow*>(SingleWindow<wCurrentColorMsg>::existing())
            : tip == 1 ? static_cast<TipWindow*>(SingleWindow<wDarkerMsg>::existing())
                       : static_cast<TipWindow*>(SingleWindow<wLighterMsg>::existing());
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->StaticText1->text(), messages[tip]);
        QVERIFY(*flags[tip]);
        // Opening a tip speaks its message, interrupting any speech, as the only audio.
        QCOMPARE(AudioLog::lines(), QStringList{"speak interrupt " + messages[tip]});

        if (how == "OK") {
            window->PushButton1->click();
        } else if (how == "Return") {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            // Return goes to the focused widget if there is one, else to the tip itself.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Return);
        } else {
            // Making the main window active must close the tip as well.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        // A deleted window leaves the QPointer null, which counts as closed.
        QTRY_VERIFY(!window || !window->isVisible()); // closing also deletes it
        QVERIFY(!*flags[tip]);
    }

    void openTipIsOnlyBroughtToTheFront()
    {
        // No MouseDown is needed: the tip opens on the up event alone.
        w->StaticText2_MouseUp(QPoint());
        wLighterMsg* tip = SingleWindow<wLighterMsg>::existing();
        QVERIFY(tip);
        w->StaticText2_MouseUp(QPoint());
        QCOMPARE(SingleWindow<wLighterMsg>::existing(), tip);
        // The second release reuses the open tip, and its message is spoken only once.
        QCOMPARE(AudioLog::lines().size(), 1);
    }

    void tipsAreSilentWithSoundOff()
    {
        bSoundOn = false;
        w->ovlCurrentColor_MouseUp(QPoint());
        QVERIFY(SingleWindow<wCurrentColorMsg>::existing());
        // With sound off the tip still opens but nothing is spoken.
        QCOMPARE(AudioLog::lines(), QStringList());
    }

    void tipLooksLikeATip_data()
    {
        QTest::addColumn<int>("tip");
        QTest::newRow("current color") << 0;
        QTest::newRow("darker") << 1;
        QTest::newRow("lighter") << 2;
    }

    // Over the white page a tip shows where it ends: a black line round its
    // box (menu bar and content) and a shadow along the right and bottom
    // edges. Each tip shows the pointing hand, whole: white all round it.
    void tipLooksLikeATip()
    {
        QFETCH(int, tip);
        if (tip == 0)
            w->ovlCurrentColor_MouseUp(QPoint());
        else if (tip == 1)
            w->StaticText1_MouseUp(QPoint());
        else
            w->StaticText2_MouseUp(QPoint());
        TipWindow* window = tip == 0 ? static_cast<TipWindow*>(SingleWindow<wCurrentColorMsg>::existing())
            : tip == 1 ? static_cast<TipWindow*>(SingleWindow<wDarkerMsg>::existing())
                       : static_cast<TipWindow*>(SingleWindow<wLighterMsg>::existing());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        const QImage shot = window->grab().toImage();
        // Right and bottom of the content area in window coordinates, which mark the box's last
        // column and row.
        const int right = window->content()->geometry().right();
        const int bottom = window->content()->geometry().bottom();
        for (const QPoint& edge : {QPoint(0, 0), QPoint(right / 2, 0), QPoint(right, 0), QPoint(0, bottom / 2),
                                   QPoint(right, bottom / 2), QPoint(0, bottom), QPoint(right / 2, bottom),
                                   QPoint(right, bottom)}) {
            // Eight points, the corners and edge midpoints, must be exactly black.
            QVERIFY2(shot.pixel(edge) == qRgb(0, 0, 0),
                     qPrintable(QString("no line at %1,%2").arg(edge.x()).arg(edge.y())));
        }
        for (const QPoint& shadow : {QPoint(right + 1, bottom / 2), QPoint(right / 2, bottom + 1)}) {
            // The shadow pixels lie one past the box, so they must fall inside the grab and be
            // dark.
            QVERIFY2(shadow.x() < shot.width() && shadow.y() < shot.height() && qGray(shot.pixel(shadow)) < 200,
                     qPrintable(QString("no shadow at %1,%2").arg(shadow.x()).arg(shadow.y())));
        }

        const QImage hand = window->Canvas1->Backdrop();
        // The backdrop must be the shared message icon itself.
        QCOMPARE(hand, pMsgIcon());
        QVERIFY(!hand.isNull());
        // The top and bottom rows, then the left and right columns, must all be near white (gray
        // of at least 250), so no part of the hand reaches the image edge.
        for (int x = 0; x < hand.width(); ++x) {
            for (int y : {0, hand.height() - 1})
                QVERIFY2(qGray(hand.pixel(x, y)) >= 250, qPrintable(QString("the hand is cut at %1,%2").arg(x).arg(y)));
        }
        for (int y = 0; y < hand.height(); ++y) {
            for (int x : {0, hand.width() - 1})
                QVERIFY2(qGray(hand.pixel(x, y)) >= 250, qPrintable(QString("the hand is cut at %1,%2").arg(x).arg(y)));
        }
    }
};

// QTEST_MAIN runs each slot with init before it and cleanup after it.
QTEST_MAIN(ColoringTest)
#include "tst_coloring.moc"
