// The picture services the coloring relies on: the flood fill and the scaling.
#include "platform/FloodFill.h"
#include "platform/Random.h"
#include "platform/ScaleMBS.h"

#include <QtTest>
#include <deque>
#include <random>

namespace {

// Random blobs of a few colors, so areas have holes, bays and thin necks.
QImage blobs(int width, int height, int colors, unsigned seed)
{
    // The fixed seed makes every picture come out the same on each run, so a failing row can be
    // reproduced exactly.
    std::mt19937 engine(seed);
    // Colors are chosen on a grid about a quarter of the size and then enlarged, so each random
    // cell becomes a blob several pixels across; the +1 keeps the grid at least one pixel wide,
    // e.g. width 3 gives 3 / 4 + 1 = 1.
    QImage small(width / 4 + 1, height / 4 + 1, QImage::Format_RGB32);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            small.setPixel(x, y, qRgb(0, 0, int(engine() % unsigned(colors)) * 40));
    // With no transform mode given, scaled uses Qt::FastTransformation, which only repeats pixels,
    // so no blended in-between colors appear.
    QImage picture = small.scaled(width, height);
    // One pixel in twenty gets a random color, e.g. 500 specks on a 100 by 100 picture, which adds
    // single-pixel holes and islands.
    for (int i = 0; i < width * height / 20; ++i)
        picture.setPixel(int(engine() % unsigned(width)), int(engine() % unsigned(height)),
                         qRgb(0, 0, int(engine() % unsigned(colors)) * 40));
    return picture;
}

// Pixel at a time, by the book: 4-connected, the seed's exact color.
void referenceFill(QImage& picture, int x, int y, QRgb color)
{
    const QRgb seed = picture.pixel(x, y);
    // Without this return, a fill with the seed's own color would loop forever, because every
    // colored pixel would still match seed and be queued again.
    if ((seed & 0xffffff) == (color & 0xffffff))
        return;
    std::deque<QPoint> queue{QPoint(x, y)};
    // Each pixel is colored before it is queued, here and at the neighbours below, so it stops
    // matching seed and can never be queued twice.
    picture.setPixel(x, y, color);
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        // Only the four edge neighbours count, so areas that touch only at a corner stay apart.
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = p + d;
            if (picture.valid(n) && picture.pixel(n) == seed) {
                picture.setPixel(n, color);
                queue.push_back(n);
            }
        }
    }
}

} // namespace

class PlatformTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a picture and the point to fill from.
    void floodFillMatchesReference_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QPoint>("seed");
        for (unsigned seed = 1; seed <= 6; ++seed) {
            // Sizes run from 110 by 78 at seed 1 to 175 by 113 at seed 6, with 2 + seed % 3
            // colors, e.g. 3 colors at seed 1 and 2 at seed 3.
            const QImage picture = blobs(97 + int(seed) * 13, 71 + int(seed) * 7, 2 + int(seed % 3), seed);
            // The modulo keeps the point inside, e.g. seed 6 gives (66, 30).
            QTest::addRow("blobs %u", seed) << picture << QPoint(int(seed * 11) % picture.width(), int(seed * 5) % picture.height());
        }
        QImage corner = blobs(64, 48, 2, 9);
        // The bottom-right pixel, so neighbours past both the last row and the last column must be
        // turned away.
        QTest::newRow("seed in a corner") << corner << QPoint(63, 47);
        QImage stripes(40, 40, QImage::Format_RGB32);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                stripes.setPixel(x, y, (x % 4 == 1 && y > 0 && y < 39) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        QTest::newRow("comb joined at both ends") << stripes << QPoint(0, 20);
    }

    void floodFillMatchesReference()
    {
        QFETCH(QImage, picture);
        QFETCH(QPoint, seed);
        // No blob has any red, so filled pixels can never be mistaken for unfilled ones.
        const QRgb color = qRgb(250, 10, 10);
        QImage expected = picture.copy();
        referenceFill(expected, seed.x(), seed.y(), color);
        // FloodFill must report a change and leave the same pixels as the reference.
        QVERIFY(FloodFill(picture, seed.x(), seed.y(), color));
        QCOMPARE(picture, expected);
    }

    void floodFillChangesNothing_data()
    {
        QTest::addColumn<QPoint>("seed");
        QTest::addColumn<QRgb>("color");
        // A white picture filled with white has nothing to change.
        QTest::newRow("seed already that color") << QPoint(3, 3) << qRgb(255, 255, 255);
        QTest::newRow("left of the picture") << QPoint(-1, 3) << qRgb(1, 2, 3);
        // The picture is 20 by 20, so 20 is one past the last row or column.
        QTest::newRow("below the picture") << QPoint(3, 20) << qRgb(1, 2, 3);
        QTest::newRow("right of the picture") << QPoint(20, 0) << qRgb(1, 2, 3);
    }

    void floodFillChangesNothing()
    {
        QFETCH(QPoint, seed);
        QFETCH(QRgb, color);
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const QImage before = picture.copy();
        // In each case FloodFill reports false and leaves every pixel as it was.
        QVERIFY(!FloodFill(picture, seed.x(), seed.y(), color));
        QCOMPARE(picture, before);
    }

    void scaleIsNearestNeighbour_data()
    {
        QTest::addColumn<QImage>("source");
        QTest::addColumn<QSize>("size");
        const QImage page = blobs(320, 240, 5, 3);
        QTest::newRow("quarter") << page << QSize(80, 60);
        QTest::newRow("stretched wider") << page << QSize(130, 60);
        QTest::newRow("enlarged") << page << QSize(517, 311);
        QTest::newRow("odd sizes") << blobs(333, 111, 4, 5) << QSize(97, 203);
        // The source formats differ, so the scaler must read palettes and single bits as well as
        // 32-bit pixels.
        QTest::newRow("1-bit source") << page.convertToFormat(QImage::Format_Mono) << QSize(77, 61);
        QTest::newRow("8-bit source") << page.convertToFormat(QImage::Format_Indexed8) << QSize(400, 100);
    }

    void scaleIsNearestNeighbour()
    {
        QFETCH(QImage, source);
        QFETCH(QSize, size);
        const QImage scaled = ScaleMBS(source, size.width(), size.height());
        QCOMPARE(scaled.size(), size);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // The expected source pixel is the floor of x * sourceWidth / width; e.g.
                // enlarging 320 to 517, x = 516 gives 165120 / 517 = 319, the last column.
                const QRgb expected = source.pixel(x * source.width() / size.width(), y * source.height() / size.height());
                // Only the 24 color bits are compared, so the alpha byte of either format does not
                // matter.
                if ((scaled.pixel(x, y) & 0xffffff) != (expected & 0xffffff))
                    QFAIL(qPrintable(QString("pixel %1,%2 differs").arg(x).arg(y)));
            }
        }
    }

    void scaleOfNothingIsNothing()
    {
        QVERIFY(ScaleMBS(QImage(), 10, 10).isNull());
        // A zero width must give a null image, just as a null source does.
        QVERIFY(ScaleMBS(blobs(10, 10, 2, 1), 0, 10).isNull());
    }

    void inRangeIncludesBothEnds()
    {
        Random random;
        QSet<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int n = random.InRange(1, 4);
            QVERIFY(n >= 1 && n <= 4);
            seen.insert(n);
        }
        // After 2000 draws, missing one of the four values has a chance of 4 * (3/4)^2000, so all
        // four ends and middles must appear.
        QCOMPARE(seen, QSet<int>({1, 2, 3, 4}));
    }
};

// QTEST_MAIN supplies main, which runs every private slot in turn, each _data slot feeding its
// test one row at a time.
QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
