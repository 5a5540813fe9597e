/*
 * Reads page BMP files and checks them against the page rules, collecting findings by rule plus a
 * few measurements. readPageFile takes the stored bit depth from the raw header and decodes the
 * picture into RGB32; checkPage hands it to a Checker, whose run() stops early for an unreadable
 * picture or a wrong size. Otherwise run() checks colors, then builds the black mask and depth map
 * that the line and area checks share, and optionally checks the probe points. Line and area rules
 * rest on the distance transforms and connected components; the text helpers turn results into
 * report lines.
 */
#include "PageCheck.h"

#include "Components.h"
#include "coloring_window/pages/ProbeTable.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Findings of one rule beyond this many are summed up in one more line, so
// that a badly broken page does not bury the others.
constexpr int kFindingsPerRule = 40;

// RGB32 pixels read as 0xffRRGGBB, so both values carry full alpha.
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

int squared(int v) { return v * v; }

// Diameter of the largest disc centred on a pixel at squared distance d2 from
// the other color.
int discDiameter(std::int32_t d2) { return int(std::floor(2.0 * std::sqrt(double(d2)))); }

QString rgbText(QRgb c)
{
    return QStringLiteral("RGB(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

class Checker
{
public:
    Checker(const PageFile& file, PageCheckResult& result) : m_file(file), m_result(result) {}

    // The order matters: m_black and m_depth must exist before the line and area checks run.
    void run(bool checkProbes, const std::array<ProbePoint, 5>* probes)
    {
        // A null picture carries the reason readPageFile gave.
        if (m_file.picture.isNull()) {
            add(PageRule::File, {}, m_file.error);
            return;
        }
        if (m_file.bitsPerPixel != 1)
            add(PageRule::Depth, {}, QStringLiteral("stored with %1 bits per pixel, needs 1").arg(m_file.bitsPerPixel));
        const QSize size = m_file.picture.size();
        // A wrong size ends the check, since the rules below assume the page size; a wrong bit
        // depth does not.
        if (size != QSize(kPageWidth, kPageHeight)) {
            add(PageRule::Size, {}, QStringLiteral("%1 by %2 pixels, needs %3 by %4")
                                        .arg(size.width()).arg(size.height()).arg(kPageWidth).arg(kPageHeight));
            return;
        }
        checkColors();
        m_black = blackMask(m_file.picture);
        m_depth = depthMap(m_black);
        checkThinLines();
        checkLineWidth();
        checkAreas();
        // Probe findings come after all rule findings.
        if (checkProbes)
            m_result.findings.append(checkProbePoints(m_file.picture, probes));
    }

private:
    void add(PageRule rule, std::optional<QPoint> where, const QString& text)
    {
        m_result.findings.append({rule, where, text});
    }

    // Adds findings of one rule up to the limit, then one line with the rest.
    template <typename Item, typename Describe>
    void addLimited(PageRule rule, const std::vector<Item>& items, Describe describe)
    {
        // With 45 items, 40 findings are added and then one reading "5 more like these".
        const std::size_t shown = std::min<std::size_t>(items.size(), kFindingsPerRule);
        for (std::size_t i = 0; i < shown; ++i) {
            const auto [where, text] = describe(items[i]);
            add(rule, where, text);
        }
        if (items.size() > shown)
            add(rule, {}, QStringLiteral("%1 more like these").arg(items.size() - shown));
    }

    void checkColors()
    {
        const QImage& pic = m_file.picture;
        const int w = pic.width(), h = pic.height();
        qint64 count = 0;
        QPoint first;
        QRgb firstColor = 0;
        for (int y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(pic.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                // Compares whole pixel values, alpha included.
                if (line[x] == kBlack || line[x] == kWhite)
                    continue;
                // Every stray pixel is counted, but only the first in row order is named.
                if (count++ == 0) {
                    first = QPoint(x, y);
                    firstColor = line[x];
                }
            }
        }
        if (count > 0)
            add(PageRule::Colors, first, QStringLiteral("%1 pixels are neither pure black nor pure white, this one is %2")
                                             .arg(count).arg(rgbText(firstColor)));
    }

    // Every black pixel must lie in a black disc of the thinnest line's
    // diameter: the union of all such discs (an opening) must cover the black,
    // except for bits that stick out of it no further than corners and stroke
    // ends of a proper line do. Each stretch of black that sticks out further
    // is reported at its deepest pixel, the middle of the thin line. The page
    // is taken to go on beyond its edges as it meets them, so that a line
    // running off the page at a slant is not thin where the edge cuts it.
    void checkThinLines()
    {
        const int w = m_black.width, h = m_black.height;
        // A padding as wide as the thinnest line lets a disc of that diameter centred near an edge
        // fit inside the grid.
        constexpr int pad = kThinnestLine;
        Grid<std::uint8_t> padded(w + 2 * pad, h + 2 * pad);
        for (int y = 0; y < padded.height; ++y) {
            // Clamping the row and filling the columns repeats the edge pixels outward, and the
            // corner pixels into the corners.
            const std::uint8_t* from = m_black.row(std::clamp(y - pad, 0, h - 1));
            std::uint8_t* to = padded.row(y);
            std::fill(to, to + pad, from[0]);
            std::copy(from, from + w, to + pad);
            std::fill(to + pad + w, to + padded.width, from[w - 1]);
        }
        // Inverted so the distance transform measures, for each black pixel, how far the nearest
        // non-black pixel is.
        for (std::uint8_t& cell : padded.cells)
            cell = !cell;
        const Grid<std::int32_t> paddedDepth = squaredDistanceTo(padded);
        const std::int32_t radius2 = squared(kThinnestLine / 2);
        // A cell at squared depth at least radius2 can centre a black disc of radius kThinnestLine
        // / 2.
        for (std::size_t i = 0; i < padded.cells.size(); ++i)
            padded.cells[i] = paddedDepth.cells[i] >= radius2;
        // Spreading the centres by less than the radius gives the union of their discs, the
        // opening.
        const Grid<std::uint8_t> paddedCovered = withinDistance(padded, radius2 - 1);
        // Freed early to lower peak memory before the next pass.
        padded = {};
        // Black within kThinLineSlack of the opening sticks out no further than a proper corner or
        // stroke end.
        const Grid<std::uint8_t> paddedNear = withinDistance(paddedCovered, squared(kThinLineSlack));

        Grid<std::uint8_t> covered(w, h), nearCovered(w, h);
        for (int y = 0; y < h; ++y) {
            std::copy_n(paddedCovered.row(y + pad) + pad, w, covered.row(y));
            std::copy_n(paddedNear.row(y + pad) + pad, w, nearCovered.row(y));
        }

        Grid<std::uint8_t> uncovered(w, h);
        bool anyFar = false;
        for (std::size_t i = 0; i < m_black.cells.size(); ++i) {
            uncovered.cells[i] = m_black.cells[i] && !covered.cells[i];
            anyFar |= uncovered.cells[i] && !nearCovered.cells[i];
        }
        // Labelling is skipped when no black pixel lies far outside the opening.
        if (!anyFar)
            return;
        // Eight neighbours join a diagonal stroke into one stretch.
        const Components parts = connectedComponents(uncovered, true);

        struct Thin { std::int32_t depth2 = -1; QPoint where; };
        std::vector<Thin> thin(std::size_t(parts.count));
        for (int y = 0; y < h; ++y) {
            const std::int32_t* label = parts.label.row(y);
            const std::uint8_t* near = nearCovered.row(y);
            const std::int32_t* depth = m_depth.row(y);
            for (int x = 0; x < w; ++x) {
                // Only pixels far outside the opening compete for a stretch's deepest point; a
                // stretch with none keeps depth -1 and is removed below.
                if (label[x] < 0 || near[x])
                    continue;
                Thin& t = thin[label[x]];
                if (depth[x] > t.depth2) {
                    t.depth2 = depth[x];
                    t.where = QPoint(x, y);
                }
            }
        }
        std::erase_if(thin, [](const Thin& t) { return t.depth2 < 0; });
        addLimited(PageRule::ThinLine, thin, [](const Thin& t) {
            return std::pair(std::optional(t.where), QStringLiteral("black line only about %1 px thick, needs %2 or more")
                                                         .arg(std::max(1, discDiameter(t.depth2))).arg(kLineWidthMin));
        });
    }

    // The typical thickness is twice the median depth along the middle of the
    // black lines: pixels deeper than one neighbour and no shallower than the
    // other, across the line in either direction.
    void checkLineWidth()
    {
        const int w = m_black.width, h = m_black.height;
        // White neighbours read as depth 0, so a line's edge rises from zero.
        const auto depth = [&](int x, int y) { return m_black.at(x, y) ? m_depth.at(x, y) : 0; };
        const auto ridge3 = [](std::int32_t a, std::int32_t d, std::int32_t b) {
            // Plateaus count: across a line with depths 1, 4, 4, 1 both 4s pass, each being above
            // one neighbour and equal to the other.
            return d >= a && d >= b && (d > a || d > b);
        };
        std::vector<std::int32_t> ridge;
        // The outermost rows and columns are skipped so every pixel has both neighbours.
        for (int y = 1; y + 1 < h; ++y) {
            const std::uint8_t* black = m_black.row(y);
            for (int x = 1; x + 1 < w; ++x) {
                if (!black[x])
                    continue;
                const std::int32_t d = m_depth.at(x, y);
                if (ridge3(depth(x - 1, y), d, depth(x + 1, y)) || ridge3(depth(x, y - 1), d, depth(x, y + 1)))
                    ridge.push_back(d);
            }
        }
        if (ridge.empty()) {
            add(PageRule::LineWidth, {}, QStringLiteral("the page has no black lines"));
            return;
        }
        // The upper middle for an even count; nth_element only partly orders the values.
        auto middle = ridge.begin() + std::ptrdiff_t(ridge.size() / 2);
        std::nth_element(ridge.begin(), middle, ridge.end());
        // Depth is a squared radius, so a median of 9 gives a width of 2 * 3 = 6.
        m_result.lineWidth = int(std::lround(2.0 * std::sqrt(double(*middle))));
        if (m_result.lineWidth < kLineWidthMin || m_result.lineWidth > kLineWidthMax)
            add(PageRule::LineWidth, {}, QStringLiteral("lines are typically %1 px thick, needs %2 to %3")
                                             .arg(m_result.lineWidth).arg(kLineWidthMin).arg(kLineWidthMax));
    }

    // Areas are what one fill reaches: white pixels joined through their four
    // side neighbours.
    void checkAreas()
    {
        const int w = m_black.width, h = m_black.height;
        Grid<std::uint8_t> white(w, h);
        for (std::size_t i = 0; i < m_black.cells.size(); ++i)
            white.cells[i] = !m_black.cells[i];
        // Four neighbours, so white regions touching only at a corner are separate areas, as the
        // fill treats them.
        const Components areas = connectedComponents(white, false);
        white = {};

        struct Area { qint64 size = 0; std::int32_t depth2 = -1; QPoint deepest; };
        std::vector<Area> all(std::size_t(areas.count));
        for (int y = 0; y < h; ++y) {
            const std::int32_t* label = areas.label.row(y);
            const std::int32_t* depth = m_depth.row(y);
            for (int x = 0; x < w; ++x) {
                if (label[x] < 0)
                    continue;
                Area& a = all[label[x]];
                ++a.size;
                // A white pixel's depth is its squared distance to black, with the page edge
                // counting as black, so an area's deepest pixel is its largest disc's centre.
                if (depth[x] > a.depth2) {
                    a.depth2 = depth[x];
                    a.deepest = QPoint(x, y);
                }
            }
        }
        m_result.areas = areas.count;
        if (areas.count < kAreasMin || areas.count > kAreasMax)
            add(PageRule::AreaCount, {}, QStringLiteral("%1 areas to color, needs %2 to %3")
                                             .arg(areas.count).arg(kAreasMin).arg(kAreasMax));
        std::int32_t smallest = std::numeric_limits<std::int32_t>::max();
        for (const Area& a : all)
            smallest = std::min(smallest, a.depth2);
        // A page with no white has no areas and reports 0.
        m_result.smallestDisc = all.empty() ? 0 : discDiameter(smallest);

        std::vector<Area> narrow;
        std::copy_if(all.begin(), all.end(), std::back_inserter(narrow),
                     [](const Area& a) { return discDiameter(a.depth2) < kNarrowAreaDisc; });
        m_result.narrowAreas = int(narrow.size());
        // Every narrow area is counted, but they are reported only when there are more than
        // kNarrowAreasMax of them.
        if (m_result.narrowAreas > kNarrowAreasMax) {
            const int count = m_result.narrowAreas;
            addLimited(PageRule::NarrowAreas, narrow, [count](const Area& a) {
                return std::pair(std::optional(a.deepest),
                                 QStringLiteral("area fits only a %1 px disc; %2 areas are narrower than %3 px, at most %4 may be")
                                     .arg(discDiameter(a.depth2)).arg(count).arg(kNarrowAreaDisc).arg(kNarrowAreasMax));
            });
        }

        const std::int32_t needed2 = squared(kSmallestAreaDisc / 2);
        // Areas whose largest disc reaches the needed radius are removed, leaving the too small
        // ones.
        std::erase_if(all, [&](const Area& a) { return a.depth2 >= needed2; });
        addLimited(PageRule::SmallArea, all, [](const Area& a) {
            return std::pair(std::optional(a.deepest), QStringLiteral("area of %1 pixels fits only a %2 px disc, needs %3")
                                            .arg(a.size).arg(discDiameter(a.depth2)).arg(kSmallestAreaDisc));
        });
    }

    const PageFile& m_file;
    PageCheckResult& m_result;
    Grid<std::uint8_t> m_black;
    Grid<std::int32_t> m_depth;
};

// Distance from (x, y) to the nearest pixel that is not `color`, up to
// `limit`. Outside the page counts as black, as in depthMap().
double distanceToOtherColor(const QImage& picture, int x, int y, QRgb color, int limit)
{
    // Matches depthMap: outside the page counts as black, so it is another color only for a white
    // probe.
    const bool outsideIsOther = color != kBlack;
    // Starting at limit squared, only strictly closer pixels lower the result, so limit means none
    // nearer: a white probe 2 px from black with limit 5 gives 2.0.
    std::int32_t nearest2 = squared(limit);
    for (int dy = -limit + 1; dy < limit; ++dy) {
        for (int dx = -limit + 1; dx < limit; ++dx) {
            const std::int32_t d2 = squared(dx) + squared(dy);
            if (d2 >= nearest2)
                continue;
            const QPoint p(x + dx, y + dy);
            if (picture.rect().contains(p) ? picture.pixel(p) != color : outsideIsOther)
                nearest2 = d2;
        }
    }
    return std::sqrt(double(nearest2));
}

} // namespace

QList<PageFinding> checkProbePoints(const QImage& picture, const std::array<ProbePoint, 5>* probes)
{
    QList<PageFinding> findings;
    // Without points for the page, one finding explains how to get them and nothing else is
    // checked.
    if (!probes) {
        findings.append({PageRule::Probe, std::nullopt,
                         QStringLiteral("the probe table has no points for this page "
                                        "(build the target probe_table and commit its ProbeTable.cpp)")});
        return findings;
    }
    static constexpr const char* kOrder[5] = {"w", "b", "b", "b", "w"};
    for (int i = 0; i < 5; ++i) {
        const ProbePoint& p = (*probes)[i];
        const QPoint where(p.x, p.y);
        const QString name = QStringLiteral("probe %1").arg(i + 1);
        const auto add = [&](const QString& text) { findings.append({PageRule::Probe, where, text}); };
        // Each position must carry its expected letter; a missing code is shown as empty.
        if (!p.code || qstrcmp(p.code, kOrder[i]) != 0) {
            add(QStringLiteral("%1 has code \"%2\", the order is w, b, b, b, w")
                    .arg(name, QLatin1String(p.code ? p.code : "")));
            continue;
        }
        if (!picture.rect().contains(where)) {
            add(QStringLiteral("%1 lies outside the page").arg(name));
            continue;
        }
        const bool white = p.code[0] == 'w';
        const QRgb expected = white ? kWhite : kBlack;
        const QRgb found = picture.pixel(where);
        if (found != expected) {
            add(QStringLiteral("%1 should be %2, is %3").arg(name, QLatin1String(white ? "white" : "black"), rgbText(found)));
            continue;
        }
        const double depth = distanceToOtherColor(picture, p.x, p.y, expected, kProbeDepth);
        // The probe must sit at least kProbeDepth inside its area or line.
        if (depth < kProbeDepth)
            add(QStringLiteral("%1 lies only %2 px inside its %3, needs %4")
                    .arg(name).arg(depth, 0, 'f', 1).arg(QLatin1String(white ? "area" : "line")).arg(kProbeDepth));
    }
    return findings;
}

QString ruleName(PageRule rule)
{
    switch (rule) {
    case PageRule::File: return QStringLiteral("file");
    case PageRule::Depth: return QStringLiteral("bits per pixel");
    case PageRule::Size: return QStringLiteral("size");
    case PageRule::Colors: return QStringLiteral("colors");
    case PageRule::ThinLine: return QStringLiteral("thin line");
    case PageRule::LineWidth: return QStringLiteral("line width");
    case PageRule::AreaCount: return QStringLiteral("area count");
    case PageRule::SmallArea: return QStringLiteral("small area");
    case PageRule::NarrowAreas: return QStringLiteral("narrow areas");
    case PageRule::Probe: return QStringLiteral("probe");
    }
    // Reached only for a value outside the listed rules.
    return {};
}

int pageNumberFromFileName(const QString& path)
{
    // Names p1.bmp to p999.bmp without leading zeros match; a leading zero never matches, so
    // p07.bmp gives 0, and p250.bmp gives 0 through the limit of 100.
    static const QRegularExpression name(QStringLiteral("^p([1-9][0-9]{0,2})\\.bmp$"));
    const auto match = name.match(QFileInfo(path).fileName());
    const int page = match.hasMatch() ? match.captured(1).toInt() : 0;
    return page <= 100 ? page : 0;
}

PageFile readPageFile(const QString& path)
{
    PageFile file;
    file.path = path;
    file.page = pageNumberFromFileName(path);
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        file.error = QStringLiteral("cannot read %1: %2").arg(path, in.errorString());
        return file;
    }
    const QByteArray bytes = in.readAll();
    // The header tells how the pixels are stored, which the decoded picture
    // no longer does.
    if (bytes.size() < 30 || !bytes.startsWith("BM")) {
        file.error = QStringLiteral("%1 is not a BMP file").arg(path);
        return file;
    }
    const auto* header = reinterpret_cast<const uchar*>(bytes.constData());
    // After the 14-byte file header comes the info header, starting with its size; in the 12-byte
    // form the bit count sits at offset 24, in the larger forms at 28, which the 30-byte minimum
    // keeps inside the data.
    const quint32 infoSize = qFromLittleEndian<quint32>(header + 14);
    file.bitsPerPixel = qFromLittleEndian<quint16>(header + (infoSize == 12 ? 24 : 28));
    const QImage picture = QImage::fromData(bytes, "BMP");
    if (picture.isNull()) {
        file.error = QStringLiteral("%1 cannot be decoded as a BMP picture").arg(path);
        return file;
    }
    // RGB32 lets the checks read scan lines as QRgb values.
    file.picture = picture.convertToFormat(QImage::Format_RGB32);
    return file;
}

Grid<std::uint8_t> blackMask(const QImage& picture)
{
    const int w = picture.width(), h = picture.height();
    Grid<std::uint8_t> black(w, h);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        std::uint8_t* out = black.row(y);
        // Alpha is ignored: only pixels with red, green and blue all zero count as black.
        for (int x = 0; x < w; ++x)
            out[x] = (line[x] & 0xffffff) == 0;
    }
    return black;
}

Grid<std::int32_t> depthMap(const Grid<std::uint8_t>& black)
{
    Grid<std::uint8_t> white(black.width, black.height);
    for (std::size_t i = 0; i < black.cells.size(); ++i)
        white.cells[i] = !black.cells[i];
    // For black pixels, the squared distance to the nearest white; the border is not white, so a
    // line running off the page is not thinned by the edge.
    Grid<std::int32_t> depth = squaredDistanceTo(white);
    // For white pixels, the squared distance to the nearest black, the border counting as black,
    // so the page edge narrows an area.
    const Grid<std::int32_t> toBlack = squaredDistanceTo(black, true);
    for (std::size_t i = 0; i < black.cells.size(); ++i) {
        if (!black.cells[i])
            depth.cells[i] = toBlack.cells[i];
    }
    return depth;
}

PageCheckResult checkPage(const PageFile& file, bool checkProbes, const std::array<ProbePoint, 5>* probes)
{
    PageCheckResult result;
    result.page = file.page;
    // The Checker lives only for this call and writes straight into result.
    Checker(file, result).run(checkProbes, probes);
    return result;
}

QString summaryLine(const PageCheckResult& r)
{
    return QStringLiteral("p%1: ok (%2 areas, %3 narrower than %4 px, smallest fits a %5 px disc, lines %6 px)")
        .arg(r.page).arg(r.areas).arg(r.narrowAreas).arg(kNarrowAreaDisc).arg(r.smallestDisc).arg(r.lineWidth);
}

QString findingLine(int page, const PageFinding& f)
{
    // A finding at (12, 40) for page 3 reads "p3: thin line at (12, 40): ..."; findings without a
    // place leave the position out.
    const QString where = f.where ? QStringLiteral(" at (%1, %2)").arg(f.where->x()).arg(f.where->y()) : QString();
    return QStringLiteral("p%1: %2%3: %4").arg(page).arg(ruleName(f.rule), where, f.text);
}
