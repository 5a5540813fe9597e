// Taking fills back: the history of fills on small pictures made for the
// case, and Ctrl+Z in the coloring window.
#include "TestSupport.h"

#include "app/mGlobals.h"
#include "coloring_window/pages/ProbeTable.h"
#include "coloring_window/tools/FillHistory.h"
#include "coloring_window/tools/PageMapping.h"
#include "platform/BevelButton.h"
#include "platform/Canvas.h"
#include "platform/FloodFill.h"

#include <QtTest>

using namespace mGlobals;

namespace {

// A picture drawn with characters: '#' black outline, '.' white, 'g' gray.
QImage picture(const QStringList& rows)
{
    QImage image(int(rows.front().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QChar c = rows[y][x];
            image.setPixel(x, y, c == '#' ? qRgb(0, 0, 0) : c == 'g' ? qRgb(128, 128, 128) : qRgb(255, 255, 255));
        }
    }
    return image;
}

// A ring of white around a black island, a white comb whose teeth hang
// down from a bar, and a gray area that touches the comb's white.
const QStringList kFixture = {
    "##############",
    "#......#.....#",
    "#.####.#.#.#.#",
    "#.#..#.#.#.#.#",
    "#.####.#.#.#.#",
    "#......#.#g#.#",
    "##############",
};

struct Step
{
    QPoint seed;
    QRgb color;
};

QString describe(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("first difference at (%1, %2): %3 instead of %4")
                    .arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16);
        }
    }
    return QStringLiteral("same pixels");
}

QStringList notesStarted()
{
    QStringList notes;
    for (const QString& line : AudioLog::lines()) {
        if (line.startsWith("note ") && line.contains("velocity 127"))
            notes << line;
    }
    return notes;
}

// A canvas point over page 1's first probe point, which is white.
QPoint whiteCanvasPoint(QSize canvas)
{
    const ProbePoint& probe = probePointsForPage(1)->front();
    return QPoint(probe.x * canvas.width() / 3200, probe.y * canvas.height() / 2400);
}

} // namespace

class UndoTest : public QObject
{
    Q_OBJECT

    wColoringPages* w = nullptr;

    void release(QPoint point) { releaseOnCanvas(*w, point); }
    void chooseCrayon(int index) { pickCrayon(*w, index); }

    void pressCtrlZ() { QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier); }

    // A second white area of page 1, away from the first: the first white
    // canvas point, scanning from the bottom right, whose page pixel the
    // first fill left white.
    QPoint secondWhitePoint()
    {
        const QSize canvas = w->Canvas1->size();
        for (int y = canvas.height() - 10; y > 10; y -= 9) {
            for (int x = canvas.width() - 10; x > 10; x -= 9) {
                const QPoint page = mapToPage(QPoint(x, y), canvas);
                if ((w->q3.pixel(page) & 0xffffff) == 0xffffff)
                    return QPoint(x, y);
            }
        }
        return QPoint(-1, -1);
    }

private slots:
    void init()
    {
        startProgram();
        w = openColoringWindow();
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        AudioLog::clear();
    }

    void cleanup()
    {
        closeAllWindows();
        w = nullptr;
    }

    // Every step taken back gives exactly the picture from before it, down
    // to the picture as it started.
    void historyRestoresExactPixels_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), green = qRgb(0, 200, 0);
        QTest::newRow("one fill of the ring") << QList<Step>{{QPoint(1, 1), red}};
        QTest::newRow("the comb, whose rows split and join") << QList<Step>{{QPoint(8, 1), red}};
        QTest::newRow("the same area filled again and again")
            << QList<Step>{{QPoint(1, 1), red}, {QPoint(6, 5), blue}, {QPoint(3, 3), green}, {QPoint(1, 5), red}};
        QTest::newRow("an area filled with the color of its neighbour, then both together")
            << QList<Step>{{QPoint(8, 1), qRgb(128, 128, 128)}, {QPoint(10, 5), blue}, {QPoint(1, 1), blue}};
        QTest::newRow("the outline itself") << QList<Step>{{QPoint(0, 0), red}, {QPoint(1, 1), green}};
    }

    void historyRestoresExactPixels()
    {
        QFETCH(QList<Step>, steps);
        QImage image = picture(kFixture);
        FillHistory history;
        QList<QImage> before;
        for (const Step& step : steps) {
            before << image.copy();
            std::vector<FillRun> runs;
            const QRgb seedColor = image.pixel(step.seed);
            QVERIFY(FloodFill(image, step.seed.x(), step.seed.y(), step.color, &runs));
            // The runs are exactly the pixels that changed.
            QImage marked = before.last().copy();
            for (const FillRun& run : runs) {
                for (int x = run.left; x <= run.right; ++x) {
                    QCOMPARE(marked.pixel(x, run.row), seedColor);
                    marked.setPixel(x, run.row, step.color);
                }
            }
            QVERIFY2(marked == image, qPrintable(describe(marked, image)));
            history.record(seedColor, std::move(runs));
        }
        QCOMPARE(history.size(), size_t(steps.size()));
        while (!before.isEmpty()) {
            QVERIFY(history.undo(image));
            const QImage expected = before.takeLast();
            QVERIFY2(image == expected, qPrintable(describe(image, expected)));
        }
        QVERIFY(history.isEmpty());
        const QImage start = image.copy();
        QVERIFY(!history.undo(image));
        QCOMPARE(image, start);
    }

    // Two fills, Ctrl+Z: the second area is white again and the first keeps
    // its color. Again: both white, the page as its file has it. Once more:
    // nothing changes and nothing sounds. Each fill taken back plays a note.
    void ctrlZTakesBackFillsOneAtATime()
    {
        const QImage page = w->q3.copy();
        chooseCrayon(0);
        release(whiteCanvasPoint(w->Canvas1->size()));
        const QImage afterFirst = w->q3.copy();
        QVERIFY(afterFirst != page);
        chooseCrayon(4);
        const QPoint second = secondWhitePoint();
        QVERIFY(second.x() >= 0);
        release(second);
        QVERIFY(w->q3 != afterFirst);
        tickNotes(*w);
        AudioLog::clear();

        pressCtrlZ();
        QVERIFY2(w->q3 == afterFirst, qPrintable(describe(w->q3, afterFirst)));
        QCOMPARE(w->Canvas1->grab().toImage().pixel(second), qRgb(255, 255, 255));
        tickNotes(*w);
        QCOMPARE(notesStarted().size(), 1);

        pressCtrlZ();
        QVERIFY2(w->q3 == page, qPrintable(describe(w->q3, page)));
        tickNotes(*w);
        QCOMPARE(notesStarted().size(), 2);

        AudioLog::clear();
        const qint64 drawn = w->q.cacheKey();
        pressCtrlZ();
        QCOMPARE(w->q3, page);
        QCOMPARE(w->q.cacheKey(), drawn);
        QVERIFY(!w->Timer2.isActive());
        QCOMPARE(AudioLog::lines(), QStringList());
    }

    // A page change forgets the fills with the coloring: Ctrl+Z on the new
    // page, or back on the old one, changes nothing.
    void pageChangeForgetsTheFills()
    {
        chooseCrayon(0);
        release(whiteCanvasPoint(w->Canvas1->size()));
        QCOMPARE(w->fillHistory.size(), size_t(1));
        w->bbNext->click();
        QCOMPARE(w->iPageNumber, 2);
        QVERIFY(w->fillHistory.isEmpty());
        const QImage second = w->q3.copy();
        tickNotes(*w);
        AudioLog::clear();
        pressCtrlZ();
        QCOMPARE(w->q3, second);
        w->bbPrevious->click();
        const QImage first = w->q3.copy();
        pressCtrlZ();
        QCOMPARE(w->q3, first);
        QVERIFY(notesStarted().isEmpty());
    }

    void closingForgetsTheFills()
    {
        chooseCrayon(0);
        release(whiteCanvasPoint(w->Canvas1->size()));
        QVERIFY(!w->fillHistory.isEmpty());
        w->close();
        QVERIFY(w->fillHistory.isEmpty());
    }
};

QTEST_MAIN(UndoTest)
#include "tst_undo.moc"
