// The page check against small drawn pages, one broken rule at a time.
#include "PageCheck.h"
#include "ProbeFinder.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

namespace {

// Each value names one drawn page. draw() chooses its picture, save() chooses whether it is stored
// at 1 bit, and rules_data pairs it with the rules it must break.
enum class Fixture {
    Good,
    GoodWithSolidEye,
    LineOffThePage,
    ThinLine,
    ThickLines,
    Pinhole,
    Sliver,
    DiagonalSplit,
    TooFewAreas,
    TooManyAreas,
    FifteenNarrowAreas,
    SixteenNarrowAreas,
    GrayPixel,
    WrongSize,
    Stored24Bit,
};

// These spots are shared by draw() and the rectangles in rules_data that a finding must fall in.
constexpr QPoint kThinLineMiddle(400, 1200);
constexpr QPoint kPinholeCentre(2000, 400);
constexpr QPoint kGrayPixel(1234, 567);
// 16 strips exactly fill this rectangle: from its right edge at 1360, 16 × 70 reaches back to its
// left edge at 240.
constexpr QRect kStrips(240, 1700, 1120, 600);

// Strips 50 px wide side by side, closed at both ends, the last one at the
// right end of kStrips, all on the grid's bottom row.
void drawStrips(QPainter& painter, int count)
{
    // Lines are 20 px wide on a 70 px pitch, leaving 50 px of white between them. FlatCap ends
    // each vertical exactly at the closing lines.
    painter.setPen(QPen(Qt::black, 20, Qt::SolidLine, Qt::FlatCap));
    const int right = kStrips.left() + kStrips.width();
    // The loop is inclusive, so it draws count + 1 lines; e.g. count 15 gives left = 1360 − 1050 =
    // 310, with lines at 310 to 1360, making 15 strips.
    const int left = right - count * 70;
    for (int x = left; x <= right; x += 70)
        painter.drawLine(x, kStrips.top(), x, kStrips.top() + kStrips.height());
    // The closing lines reach 10 px past the outer lines' centres, covering their full 20 px
    // width, so the corners are sealed.
    painter.drawLine(left - 10, kStrips.top(), right + 10, kStrips.top());
    painter.drawLine(left - 10, kStrips.top() + kStrips.height(), right + 10, kStrips.top() + kStrips.height());
}

// Twelve cells made by outlines of the given width right across the page.
void drawGrid(QPainter& painter, int lineWidth, int columns = 4, int rows = 3)
{
    // Lines run 50 px past every page edge, so their flat ends leave no white gap at the border.
    // Columns × rows cells: 2 × 2 gives 4 and 10 × 9 gives 90, as rules_data expects.
    painter.setPen(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::FlatCap));
    for (int i = 1; i < columns; ++i)
        painter.drawLine(i * kPageWidth / columns, -50, i * kPageWidth / columns, kPageHeight + 50);
    for (int i = 1; i < rows; ++i)
        painter.drawLine(-50, i * kPageHeight / rows, kPageWidth + 50, i * kPageHeight / rows);
}

QImage draw(Fixture fixture)
{
    // Only WrongSize departs from kPageWidth × kPageHeight.
    const QSize size = fixture == Fixture::WrongSize ? QSize(3000, 2400) : QSize(kPageWidth, kPageHeight);
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    switch (fixture) {
    case Fixture::Good:
    case Fixture::GrayPixel:
    case Fixture::WrongSize:
    case Fixture::Stored24Bit:
        drawGrid(painter, 20);
        break;
    case Fixture::GoodWithSolidEye:
        drawGrid(painter, 20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // A solid disc 80 px across, black all the way through; rules_data expects no broken rule
        // and 12 areas for it.
        painter.drawEllipse(QPoint(400, 400), 40, 40);
        break;
    case Fixture::LineOffThePage:
        // Cut at a slant by the page's edges, a line leaves thin wedges of
        // black there; it is no thin line for that.
        drawGrid(painter, 20);
        painter.setPen(QPen(Qt::black, 20, Qt::SolidLine, Qt::FlatCap));
        // This line runs off the left edge and splits one cell in two, hence the 13 areas
        // expected.
        painter.drawLine(150, 2500, -150, 1400);
        break;
    case Fixture::ThinLine:
        drawGrid(painter, 20);
        // 10 px with round caps reaches 5 px past each end and 5 px above and below, which is the
        // 411 × 11 box in rules_data.
        painter.setPen(QPen(Qt::black, 10, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(kThinLineMiddle - QPoint(200, 0), kThinLineMiddle + QPoint(200, 0));
        break;
    case Fixture::ThickLines:
        // Only the width differs from Good, so the line-width rule is the only one expected to
        // break.
        drawGrid(painter, 34);
        break;
    case Fixture::Pinhole:
        // A black dot with a speck of white left in its middle.
        drawGrid(painter, 20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(kPinholeCentre, 60, 60);
        painter.setBrush(Qt::white);
        painter.drawEllipse(kPinholeCentre, 5, 5);
        break;
    case Fixture::Sliver:
        // Two outlines 12 px apart: a long strip of white, plenty of pixels
        // but too narrow to click.
        drawGrid(painter, 20);
        painter.setPen(QPen(Qt::black, 20, Qt::SolidLine, Qt::FlatCap));
        // With centres 32 px apart and a width of 20, white is left from y = 410 to 421, which is
        // the sliver box (0, 410, 800, 12).
        painter.drawLine(0, 400, 800, 400);
        painter.drawLine(0, 432, 800, 432);
        break;
    case Fixture::DiagonalSplit:
        // Pixels touching only at corners do not join two areas: a fill
        // spreads through sides only.
        drawGrid(painter, 20);
        // A 1-px diagonal splits the cell into two areas joined only at pixel corners: 13 areas,
        // and the line breaks ThinLine.
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(0, 0, 790, 790);
        break;
    case Fixture::TooFewAreas:
        drawGrid(painter, 20, 2, 2);
        break;
    case Fixture::TooManyAreas:
        drawGrid(painter, 20, 10, 9);
        break;
    case Fixture::FifteenNarrowAreas:
        drawGrid(painter, 20);
        drawStrips(painter, 15);
        break;
    case Fixture::SixteenNarrowAreas:
        drawGrid(painter, 20);
        drawStrips(painter, 16);
        break;
    }
    // The drawing is finished before the single gray pixel is written straight into the image.
    painter.end();
    if (fixture == Fixture::GrayPixel)
        page.setPixel(kGrayPixel, qRgb(1, 1, 1));
    return page;
}

// Saves the fixture as page 7, 1 bit per pixel where it is pure black and white.
QString save(const QImage& page, Fixture fixture, const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("p7.bmp"));
    // GrayPixel must keep its (1,1,1) pixel, so it is stored at 24 bits, as is the page that is
    // meant to break only Depth.
    const bool mono = fixture != Fixture::GrayPixel && fixture != Fixture::Stored24Bit;
    // Threshold dithering turns each pixel into pure black or white, with no dither pattern.
    const QImage stored = mono ? page.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)
                               : page.convertToFormat(QImage::Format_RGB888);
    if (!stored.save(path, "BMP"))
        return {};
    return path;
}

// A set drops repeated findings of one rule and ignores their order, so rows compare only which
// rules broke.
std::set<PageRule> rulesOf(const PageCheckResult& result)
{
    std::set<PageRule> rules;
    for (const PageFinding& f : result.findings)
        rules.insert(f.rule);
    return rules;
}

// Returns the first finding of `rule`, or nullptr if there is none. The pointer refers into
// `result`, which must outlive its use.
const PageFinding* findingOf(const PageCheckResult& result, PageRule rule)
{
    for (const PageFinding& f : result.findings) {
        if (f.rule == rule)
            return &f;
    }
    return nullptr;
}

} // namespace

// These declarations let QTest columns and QFETCH carry the enum and the rule set.
Q_DECLARE_METATYPE(Fixture)
Q_DECLARE_METATYPE(std::set<PageRule>)

class PageRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<Fixture>("fixture");
        QTest::addColumn<std::set<PageRule>>("broken");
        QTest::addColumn<int>("areas");      // -1: not looked at
        QTest::addColumn<QRect>("where");    // the fault the last broken rule must point into, if any

        using R = PageRule;
        // A null rect means the finding's place is not checked.
        const QRect none;
        const QRect thinLine(kThinLineMiddle - QPoint(205, 5), QSize(411, 11));
        const QRect pinhole(kPinholeCentre - QPoint(5, 5), QSize(11, 11));
        const QRect sliver(0, 410, 800, 12);
        const QRect grayPixel(kGrayPixel, QSize(1, 1));
        QTest::newRow("good page") << Fixture::Good << std::set<R>{} << 12 << none;
        QTest::newRow("solid black eye is no thick line") << Fixture::GoodWithSolidEye << std::set<R>{} << 12 << none;
        QTest::newRow("line running off the page") << Fixture::LineOffThePage << std::set<R>{} << 13 << none;
        QTest::newRow("thin line") << Fixture::ThinLine << std::set<R>{R::ThinLine} << 12 << thinLine;
        QTest::newRow("lines too thick") << Fixture::ThickLines << std::set<R>{R::LineWidth} << 12 << none;
        QTest::newRow("pinhole") << Fixture::Pinhole << std::set<R>{R::SmallArea} << 13 << pinhole;
        QTest::newRow("sliver") << Fixture::Sliver << std::set<R>{R::SmallArea} << 14 << sliver;
        QTest::newRow("corner to corner is no join") << Fixture::DiagonalSplit << std::set<R>{R::ThinLine} << 13 << none;
        QTest::newRow("too few areas") << Fixture::TooFewAreas << std::set<R>{R::AreaCount} << 4 << none;
        QTest::newRow("too many areas") << Fixture::TooManyAreas << std::set<R>{R::AreaCount} << 90 << none;
        QTest::newRow("fifteen narrow areas are fine") << Fixture::FifteenNarrowAreas << std::set<R>{} << 27 << none;
        // 28 = 12 grid cells + 16 strips; the cell around the strips remains one area.
        QTest::newRow("sixteen narrow areas") << Fixture::SixteenNarrowAreas << std::set<R>{R::NarrowAreas} << 28 << kStrips;
        // The rectangle holds just the one gray pixel.
        QTest::newRow("gray pixel") << Fixture::GrayPixel << std::set<R>{R::Depth, R::Colors} << -1 << grayPixel;
        QTest::newRow("wrong size") << Fixture::WrongSize << std::set<R>{R::Size} << -1 << none;
        QTest::newRow("stored 24 bits per pixel") << Fixture::Stored24Bit << std::set<R>{R::Depth} << -1 << none;
    }

    void rules()
    {
        QFETCH(Fixture, fixture);
        QFETCH(std::set<PageRule>, broken);
        QFETCH(int, areas);
        QFETCH(QRect, where);

        // The temporary folder lives until the end of the test, so the file stays readable for
        // checkPage.
        QTemporaryDir dir;
        const QString path = save(draw(fixture), fixture, dir);
        QVERIFY(!path.isEmpty());
        const PageFile file = readPageFile(path);
        // The number comes from the name p7.bmp given by save().
        QCOMPARE(file.page, 7);
        const PageCheckResult result = checkPage(file, false, nullptr);

        QStringList lines;
        for (const PageFinding& f : result.findings)
            lines.append(findingLine(7, f));
        // On failure, the message lists every finding as the command line would print it.
        QVERIFY2(rulesOf(result) == broken, qPrintable(lines.join(QLatin1Char('\n'))));
        if (areas >= 0)
            QCOMPARE(result.areas, areas);
        if (!where.isNull()) {
            // rbegin gives the broken rule that is greatest in PageRule's order.
            const PageFinding* finding = findingOf(result, *broken.rbegin());
            QVERIFY(finding && finding->where);
            QVERIFY2(where.contains(*finding->where), qPrintable(lines.join(QLatin1Char('\n'))));
        }
        // Unbroken pages must also report figures a good page has: 20 px lines and a smallest disc
        // of at least 40.
        if (broken.empty()) {
            QCOMPARE(result.lineWidth, 20);
            QVERIFY(result.smallestDisc >= 40);
            QVERIFY(result.narrowAreas <= kNarrowAreasMax);
        }
    }

    void probes_data()
    {
        // Any other value is the 1-based index of the probe moved to `moveTo`.
        QTest::addColumn<int>("probe");     // 0: the finder's points as they are
        QTest::addColumn<QPoint>("moveTo");
        QTest::addColumn<QString>("complaint");

        QTest::newRow("found points pass") << 0 << QPoint() << QString();
        // Each row breaks one probe. Per the expected texts, (800, 1200) lies on a grid line,
        // (806, 1200) lies 4 px inside its line, and (815, 1200) lies 6 px inside its area.
        QTest::newRow("white point on a line") << 1 << QPoint(800, 1200) << QStringLiteral("probe 1 should be white, is RGB(0,0,0)");
        QTest::newRow("black point in an area") << 2 << QPoint(400, 400) << QStringLiteral("probe 2 should be black, is RGB(255,255,255)");
        QTest::newRow("black point at a line's edge") << 3 << QPoint(806, 1200) << QStringLiteral("probe 3 lies only 4.0 px inside its line, needs 8");
        QTest::newRow("white point near a line") << 5 << QPoint(815, 1200) << QStringLiteral("probe 5 lies only 6.0 px inside its area, needs 8");
        QTest::newRow("white point near the page edge") << 5 << QPoint(3195, 1200) << QStringLiteral("probe 5 lies only 5.0 px inside its area, needs 8");
        QTest::newRow("point off the page") << 4 << QPoint(3200, 100) << QStringLiteral("probe 4 lies outside the page");
    }

    void probes()
    {
        QFETCH(int, probe);
        QFETCH(QPoint, moveTo);
        QFETCH(QString, complaint);

        const QImage page = draw(Fixture::Good);
        QString why;
        // Found on the unsaved Good picture; `why` holds the reason when nothing is found.
        const auto found = findProbePoints(page, &why);
        QVERIFY2(found, qPrintable(why));
        std::array<ProbePoint, 5> points = *found;
        // The finder returns exactly five points coded white, black, black, black, white, in that
        // order.
        QCOMPARE(QByteArray(points[0].code) + points[1].code + points[2].code + points[3].code + points[4].code,
                 QByteArray("wbbbw"));
        if (probe > 0) {
            points[probe - 1].x = moveTo.x();
            points[probe - 1].y = moveTo.y();
        }
        const QList<PageFinding> findings = checkProbePoints(page, &points);
        if (complaint.isEmpty()) {
            QVERIFY(findings.isEmpty());
            return;
        }
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.first().rule, PageRule::Probe);
        // A finding must point at the moved probe.
        QCOMPARE(findings.first().where.value_or(QPoint(-1, -1)), moveTo);
        QCOMPARE(findings.first().text, complaint);
    }

    void findsSpreadPointsDeepInside()
    {
        const QImage page = draw(Fixture::Good);
        QString why;
        const auto points = findProbePoints(page, &why);
        QVERIFY2(points, qPrintable(why));
        // A second search on the same page must return the same points in the same order.
        const auto again = findProbePoints(page, &why);
        QVERIFY(again);
        const Grid<std::int32_t> depth = depthMap(blackMask(page));
        for (std::size_t i = 0; i < points->size(); ++i) {
            const QPoint p((*points)[i].x, (*points)[i].y);
            QCOMPARE(QPoint((*again)[i].x, (*again)[i].y), p);
            // Each point's depth must reach at least 10 * 10 = 100.
            QVERIFY(depth.at(p.x(), p.y()) >= 10 * 10);
            // Every pair of points must be at least 300 px apart in Manhattan distance.
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY((QPointF(p) - QPointF((*points)[j].x, (*points)[j].y)).manhattanLength() >= 300);
        }
    }

    void pageWithoutProbePointsFails()
    {
        // A null probe table must yield one Probe finding rather than an empty list.
        const QList<PageFinding> findings = checkProbePoints(draw(Fixture::Good), nullptr);
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.first().rule, PageRule::Probe);
    }

    void commandLineNamesPageRuleAndPlace()
    {
        QTemporaryDir dir;
        const QString path = save(draw(Fixture::Pinhole), Fixture::Pinhole, dir);
        QProcess check;
        // The built checker runs as a separate process; --no-probes is passed for these drawn
        // pages.
        check.start(QStringLiteral(PAGECHECK_PATH), {QStringLiteral("--no-probes"), path});
        QVERIFY(check.waitForFinished(60000));
        QCOMPARE(check.exitCode(), 1);
        const QString out = QString::fromUtf8(check.readAllStandardOutput());
        // Exit code 1 and a line naming the page, the rule and the spot.
        QVERIFY2(out.startsWith(QLatin1String("p7: small area at (")), qPrintable(out));

        // The same QProcess is reused, since the first run has already finished.
        const QString goodPath = save(draw(Fixture::Good), Fixture::Good, dir);
        check.start(QStringLiteral(PAGECHECK_PATH), {QStringLiteral("--no-probes"), goodPath});
        QVERIFY(check.waitForFinished(60000));
        QCOMPARE(check.exitCode(), 0);
        // The summary gives the area count, narrow areas, smallest disc and line width on a single
        // line.
        QCOMPARE(QString::fromUtf8(check.readAllStandardOutput()),
                 QStringLiteral("p7: ok (12 areas, 0 narrower than 80 px, smallest fits a 780 px disc, lines 20 px)\n"));
    }
};

QTEST_GUILESS_MAIN(PageRulesTest)
#include "tst_pagerules.moc"
