// The distance transforms and the component labelling under the page check,
// against plain exhaustive computation on small grids.
#include "Components.h"
#include "DistanceTransform.h"

#include <QtTest>

#include <random>

namespace {

// Each cell is set when a draw modulo 100 is below percent. With the fixed seed each row repeats
// exactly; 0 gives an empty grid and 100 a full one.
Grid<std::uint8_t> randomGrid(int w, int h, int percent, unsigned seed)
{
    std::mt19937 random(seed);
    Grid<std::uint8_t> grid(w, h);
    for (std::uint8_t& cell : grid.cells)
        cell = int(random() % 100) < percent;
    return grid;
}

// A brute-force reference: the least squared Euclidean distance from (x, y) to any set cell,
// kFarAway when none is set. With border, the outside of the grid also counts, one step past each
// edge. For example, x = 4 in a 9-wide grid gives min(5, 5) = 5, squared to 25, and cell (0, 0)
// gets 1.
std::int32_t nearestSquared(const Grid<std::uint8_t>& feature, int x, int y, bool border)
{
    std::int64_t best = kFarAway;
    for (int fy = 0; fy < feature.height; ++fy) {
        for (int fx = 0; fx < feature.width; ++fx) {
            if (feature.at(fx, fy))
                best = std::min<std::int64_t>(best, std::int64_t(fx - x) * (fx - x) + std::int64_t(fy - y) * (fy - y));
        }
    }
    if (border) {
        const std::int64_t edge = std::min({x + 1, y + 1, feature.width - x, feature.height - y});
        best = std::min(best, edge * edge);
    }
    return std::int32_t(best);
}

// Labels by flood fill, for comparison.
int countComponents(const Grid<std::uint8_t>& mask, bool eight)
{
    // Marks cells already given a component, so each set cell starts at most one fill.
    Grid<std::uint8_t> seen(mask.width, mask.height);
    int count = 0;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (!mask.at(x, y) || seen.at(x, y))
                continue;
            ++count;
            // An explicit stack rather than recursion keeps a fill of a full grid from running
            // deep.
            QList<QPoint> stack{QPoint(x, y)};
            seen.at(x, y) = 1;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        // Skips the cell itself and, when eight is false, the four diagonals.
                        if ((dx == 0 && dy == 0) || (!eight && dx != 0 && dy != 0))
                            continue;
                        const int nx = p.x() + dx, ny = p.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= mask.width || ny >= mask.height)
                            continue;
                        if (mask.at(nx, ny) && !seen.at(nx, ny)) {
                            seen.at(nx, ny) = 1;
                            stack.append(QPoint(nx, ny));
                        }
                    }
                }
            }
        }
    }
    return count;
}

} // namespace

class PageGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void grids_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("percent");
        QTest::addColumn<unsigned>("seed");
        // Rows cover an empty grid, one-cell-wide grids, sparse to dense fill, and a full grid;
        // each seed fixes the cells.
        QTest::newRow("empty") << 17 << 11 << 0 << 1u;
        QTest::newRow("one row") << 40 << 1 << 10 << 2u;
        QTest::newRow("one column") << 1 << 40 << 10 << 3u;
        QTest::newRow("sparse") << 53 << 37 << 2 << 4u;
        QTest::newRow("medium") << 41 << 43 << 20 << 5u;
        QTest::newRow("dense") << 30 << 30 << 60 << 6u;
        QTest::newRow("full") << 9 << 7 << 100 << 7u;
    }

    void distances_data() { grids_data(); }
    void distances()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, percent);
        QFETCH(unsigned, seed);
        const Grid<std::uint8_t> feature = randomGrid(width, height, percent, seed);
        // Both modes are checked against the reference on every cell.
        for (const bool border : {false, true}) {
            const Grid<std::int32_t> d = squaredDistanceTo(feature, border);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x)
                    QCOMPARE(d.at(x, y), nearestSquared(feature, x, y, border));
            }
        }
    }

    void withinDistances_data() { grids_data(); }
    void withinDistances()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, percent);
        QFETCH(unsigned, seed);
        // A quarter of the fill keeps features sparse (dense 60 becomes 15, full 100 becomes 25),
        // so many cells lie beyond the limits. Limits 48 and 49 straddle the squared distance 7
        // squared = 49. Comparison is with border off.
        const Grid<std::uint8_t> feature = randomGrid(width, height, percent / 4, seed);
        for (const std::int32_t limit : {0, 1, 2, 36, 48, 49, 100}) {
            const Grid<std::uint8_t> near = withinDistance(feature, limit);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x)
                    QCOMPARE(bool(near.at(x, y)), nearestSquared(feature, x, y, false) <= limit);
            }
        }
    }

    void components_data() { grids_data(); }
    void components()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, percent);
        QFETCH(unsigned, seed);
        // 45 percent gives many separate shapes in each row. The full row keeps 100 so that one
        // component spans the grid.
        const Grid<std::uint8_t> mask = randomGrid(width, height, percent == 100 ? 100 : 45, seed);
        for (const bool eight : {false, true}) {
            const Components c = connectedComponents(mask, eight);
            // The count must equal the flood-fill count for both 4- and 8-connectivity.
            QCOMPARE(c.count, countComponents(mask, eight));
            // Neighbours share a label exactly when both are set.
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // Set cells carry a label of 0 or more; unset cells carry a negative one.
                    QCOMPARE(c.label.at(x, y) >= 0, bool(mask.at(x, y)));
                    if (x + 1 < width && mask.at(x, y) && mask.at(x + 1, y))
                        QCOMPARE(c.label.at(x + 1, y), c.label.at(x, y));
                    if (y + 1 < height && mask.at(x, y) && mask.at(x, y + 1))
                        QCOMPARE(c.label.at(x, y + 1), c.label.at(x, y));
                    // Under eight-connectivity, a diagonal neighbour down and to the right must
                    // also share the label.
                    if (eight && x + 1 < width && y + 1 < height && mask.at(x, y) && mask.at(x + 1, y + 1))
                        QCOMPARE(c.label.at(x + 1, y + 1), c.label.at(x, y));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(PageGeometryTest)
#include "tst_pagegeometry.moc"
