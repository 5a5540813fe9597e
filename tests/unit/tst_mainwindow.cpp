// The coloring window: its open step, its layout through size changes, the
// drawing of the page and the loading of pages.
#include "TestSupport.h"

#include "app/mGlobals.h"
#include "coloring_window/pages/CaptionTable.h"
#include "platform/BevelButton.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/Oval.h"

#include <QSlider>
#include <QtTest>

namespace {

// One row of the expected layout: the control name used in the failure message and its rectangle
// in the content area.
struct Expected
{
    const char* control;
    QRect geometry;
};

// The layout for a content area of 895 + dW by 685 + dH.
QList<Expected> layoutFor(int dW, int dH)
{
    // Width changes move the caption, the next arrow, the wells and the color labels, and widen
    // the canvas and slider. Height changes move the lower row and grow the canvas. The color
    // labels keep tops 664 and 660 whatever dH is. With dW 200 and dH 100, stCaption sits at
    // 445,720.
    QList<Expected> layout = {
        {"Canvas1", QRect(12, 10, 800 + dW, 600 + dH)},
        {"bbPrevious", QRect(12, 620 + dH, 50, 22)},
        {"stPage", QRect(68, 620 + dH, 95, 20)},
        {"BevelButton1", QRect(167, 620 + dH, 75, 22)},
        {"stCaption", QRect(245 + dW, 620 + dH, 509, 20)},
        {"bbNext", QRect(758 + dW, 620 + dH, 50, 22)},
        {"slidePageChange", QRect(12, 654 + dH, 800 + dW, 27)},
        {"StaticText1", QRect(829 + dW, 664, 12, 12)},
        {"ovlCurrentColor", QRect(846 + dW, 660, 20, 20)},
        {"StaticText2", QRect(871 + dW, 664, 12, 12)},
    };
    // Eleven wells 60 high placed 59 apart, so each overlaps the next by one row: well 0 spans
    // rows 10 to 69 and well 1 starts at 69.
    for (int i = 0; i < 11; ++i)
        layout.append({"cvColorWell", QRect(825 + dW, 10 + 59 * i, 60, 60)});
    return layout;
}

QList<QRect> actualLayout(const wColoringPages* w)
{
    // Must follow the order of layoutFor, because compareLayout pairs the two lists by index.
    QList<QRect> rects = {w->Canvas1->geometry(),      w->bbPrevious->geometry(), w->stPage->geometry(),
                          w->BevelButton1->geometry(), w->stCaption->geometry(),  w->bbNext->geometry(),
                          w->slidePageChange->geometry(), w->StaticText1->geometry(), w->ovlCurrentColor->geometry(),
                          w->StaticText2->geometry()};
    // Wells follow in array order, matching the eleven appended by layoutFor.
    for (const Canvas* well : w->cvColorWell)
        rects.append(well->geometry());
    return rects;
}

void compareLayout(const wColoringPages* w, int dW, int dH)
{
    const QList<Expected> expected = layoutFor(dW, dH);
    const QList<QRect> actual = actualLayout(w);
    // Stops at the first mismatch, naming the control with its actual and expected rectangles.
    for (int i = 0; i < expected.size(); ++i) {
        if (actual[i] != expected[i].geometry) {
            QFAIL(qPrintable(QString("%1 at %2,%3 %4x%5, expected %6,%7 %8x%9")
                                 .arg(expected[i].control)
                                 .arg(actual[i].x()).arg(actual[i].y()).arg(actual[i].width()).arg(actual[i].height())
                                 .arg(expected[i].geometry.x()).arg(expected[i].geometry.y())
                                 .arg(expected[i].geometry.width()).arg(expected[i].geometry.height())));
        }
    }
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test starts from a fresh program state.
        startProgram();
    }

    void cleanup()
    {
        closeAllWindows();
    }

    // Pictures read by earlier tests are forgotten at every start, so page 1
    // is read from this test's bundle.
    void missingPageEndsTheProgramWithAMessage_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("at the open step") << 1;
        QTest::newRow("at a later page change") << 3;
    }

    void missingPageEndsTheProgramWithAMessage()
    {
        QFETCH(int, page);
        TempBundle bundle;
        // Copies every built resource except the page under test, so only that page is missing.
        for (const QString& file : QDir(builtBundle() + "/Contents/Resources").entryList(QDir::Files)) {
            if (file != QString("p%1.bmp").arg(page))
                bundle.copyFromBuild(file);
        }
        bundle.use();
        QString shown;
        try {
            // For page 1 the show itself should throw. For page 3 it is the slider change, after
            // page 1 has loaded.
            wColoringPages& w = SingleWindow<wColoringPages>::Show();
            w.slidePageChange->setValue(page);
        } catch (const QuitCalled& quit) {
            shown = quit.text;
        }
        // The message carries the page number, for example GLM102-3 for the later change.
        QCOMPARE(shown, QString("Program resources damaged.  [GLM102-%1]").arg(page));
        // Whatever step failed, no half-open window is left for the next test.
        if (page == 1)
            QVERIFY(!SingleWindow<wColoringPages>::existing());
    }

    void openStep_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::newRow("sound on") << true;
        QTest::newRow("sound off") << false;
    }

    void openStep()
    {
        QFETCH(bool, soundOn);
        mGlobals::bSoundOn = soundOn;
        wColoringPages* w = openColoringWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Glimmerpage"));
        QCOMPARE(w->stPage->text(), QString("Page 1 of 100"));
        QVERIFY(!w->bbPrevious->isEnabled());
        QVERIFY(w->bbNext->isEnabled());
        QCOMPARE(w->ovlCurrentColor->FillColor(), qRgb(255, 255, 255));
        QCOMPARE(w->cSelectedColor, QRgb(0xffffff));
        QCOMPARE(w->cClickedColor, QRgb(0));
        QCOMPARE(w->stCaption->text(), captionForPage(1));
        QCOMPARE(w->iPageNumber, 1);
        QCOMPARE(w->slidePageChange->value(), 1);
        QCOMPARE(w->sFileName, QString("p1.bmp"));
        // The page is kept at full 3200 by 2400 in 32-bit depth whatever the canvas size.
        QCOMPARE(w->q3.size(), QSize(3200, 2400));
        QCOMPARE(w->q3.depth(), 32);
        QVERIFY(!w->bReady1);
        QVERIFY(mGlobals::bColoringWinIsOpen);
        QCOMPARE(w->stCaption->font().family(), QString("Arial"));
        const QStringList chime = {"sound aSound.wav volume 90"};
        // The chime is logged once at opening, and only with sound on.
        QCOMPARE(AudioLog::lines(), soundOn ? chime : QStringList());
        w->close();
        // Closing clears the global flag that opening set.
        QVERIFY(!mGlobals::bColoringWinIsOpen);
    }

    void wellsStartPlainAndOverlap()
    {
        wColoringPages* w = openColoringWindow();
        QVERIFY(w);
        for (int i = 1; i < 11; ++i) {
            const Canvas* upper = w->cvColorWell[size_t(i - 1)];
            const Canvas* lower = w->cvColorWell[size_t(i)];
            QCOMPARE(lower->geometry().top(), upper->geometry().bottom());
            // The well made later lies above where they overlap.
            QCOMPARE(w->content()->childAt(lower->geometry().topLeft() + QPoint(30, 0)), lower);
        }
    }

    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("thenBack");
        QTest::newRow("design size") << QSize(895, 685) << 1 << false;
        QTest::newRow("enlarged in one step") << QSize(1095, 785) << 1 << false;
        QTest::newRow("enlarged in many steps") << QSize(1095, 785) << 25 << false;
        QTest::newRow("enlarged then shrunk back") << QSize(1095, 785) << 7 << true;
        QTest::newRow("wider only") << QSize(1295, 685) << 3 << false;
        QTest::newRow("maximum") << QSize(3200, 2400) << 4 << false;
    }

    void layout()
    {
        QFETCH(QSize, size);
        QFETCH(int, steps);
        QFETCH(bool, thenBack);
        wColoringPages* w = openColoringWindow();
        QVERIFY(w);
        // The steps split the change into several resizes, so intermediate sizes must not leave
        // the layout behind.
        resizeContent(w, size, steps);
        waitForResized(w);
        if (thenBack) {
            resizeContent(w, QSize(895, 685), steps);
            waitForResized(w);
            size = QSize(895, 685);
        }
        QCOMPARE(w->content()->size(), size);
        // Every expected rectangle depends only on how far the size differs from the design size
        // of 895 by 685.
        compareLayout(w, size.width() - 895, size.height() - 685);
    }

    void sliderWidthWaitsForTheEndOfTheChange()
    {
        wColoringPages* w = openColoringWindow();
        QVERIFY(w);
        resizeContent(w, QSize(1095, 785), 3);
        // The canvas follows at once (1095 - 95 by 785 - 85), but the slider keeps 800 until
        // waitForResized lets the change finish.
        QCOMPARE(w->Canvas1->size(), QSize(1000, 700));
        QCOMPARE(w->slidePageChange->width(), 800);
        waitForResized(w);
        QCOMPARE(w->slidePageChange->width(), 1000);
    }

    void smallestAndLargestSize()
    {
        wColoringPages* w = openColoringWindow();
        QVERIFY(w);
        resizeContent(w, QSize(600, 400));
        waitForResized(w);
        // The content size is kept between 895 by 685 and 3200 by 2400.
        QCOMPARE(w->content()->size(), QSize(895, 685));
        resizeContent(w, QSize(4000, 3000));
        waitForResized(w);
        QCOMPARE(w->content()->size(), QSize(3200, 2400));
        // At the largest size the canvas is 3200 - 95 by 2400 - 85.
        QCOMPARE(w->Canvas1->size(), QSize(3105, 2315));
    }

    void canvasShowsThePageByNearestNeighbour_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("design size") << QSize(895, 685);
        QTest::newRow("stretched wider") << QSize(1295, 685);
        QTest::newRow("maximum") << QSize(3200, 2400);
    }

    void canvasShowsThePageByNearestNeighbour()
    {
        QFETCH(QSize, size);
        wColoringPages* w = openColoringWindow();
        QVERIFY(w);
        resizeContent(w, size, 2);
        waitForResized(w);
        const QImage shown = w->Canvas1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage page = pageFromBundle(1);
        QCOMPARE(shown.size(), w->Canvas1->size());
        for (int y = 0; y < shown.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            // Nearest neighbour: each shown pixel takes the source pixel at x * 3200 / width and y
            // * 2400 / height, by integer division. At width 800 that is every fourth column.
            // Alpha is masked off.
            const auto* source = reinterpret_cast<const QRgb*>(page.constScanLine(y * 2400 / shown.height()));
            for (int x = 0; x < shown.width(); ++x) {
                if ((row[x] & 0xffffff) != (source[x * 3200 / shown.width()] & 0xffffff))
                    QFAIL(qPrintable(QString("canvas pixel %1,%2 differs from the page").arg(x).arg(y)));
            }
        }
    }

    void loadingBuildsAFreshPicture_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("page 1") << 1 << "p1.bmp";
        QTest::newRow("page 10") << 10 << "p10.bmp";
        QTest::newRow("page 100") << 100 << "p100.bmp";
    }

    void loadingBuildsAFreshPicture()
    {
        QFETCH(int, page);
        QFETCH(QString, fileName);
        QVERIFY2(QFile::exists(builtResource(fileName)), "the build made no such page");
        wColoringPages* w = openColoringWindow();
        QVERIFY(w);
        w->iPageNumber = page;
        w->mMacLoadPicture();
        QVERIFY(w->bReady1);
        QCOMPARE(w->sFileName, fileName);
        // After loading, q shares q3's data (same cacheKey). The redraw then gives q its own image
        // at canvas size.
        QCOMPARE(w->q.cacheKey(), w->q3.cacheKey());
        QCOMPARE(w->q3, pageFromBundle(page));
        w->mRedraw(nullptr);
        QVERIFY(w->q.cacheKey() != w->q3.cacheKey());
        QCOMPARE(w->q.size(), w->Canvas1->size());
        QCOMPARE(w->q3.size(), QSize(3200, 2400));
    }

    void pageNumberOutsideTheBookGivesABlankPicture()
    {
        wColoringPages* w = openColoringWindow();
        QVERIFY(w);
        w->iPageNumber = 101;
        w->mMacLoadPicture();
        QImage white(3200, 2400, QImage::Format_RGB32);
        white.fill(Qt::white);
        // Page 101 has no file, so the loader gives a white page instead of ending the program.
        QCOMPARE(w->q3, white);
    }

};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
