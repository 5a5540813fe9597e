#pragma once

#include "DistanceTransform.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>

struct ProbePoint;

inline constexpr int kPageWidth = 3200;
inline constexpr int kPageHeight = 2400;

// Page art rules: line thickness in pixels, the number of areas to color, and
// the smallest disc that must fit into every area.
inline constexpr int kThinnestLine = 14;  // disc that must cover every black pixel
inline constexpr int kThinLineSlack = 10; // how far a stroke end or corner may stick out of those discs
inline constexpr int kLineWidthMin = 16;
inline constexpr int kLineWidthMax = 28;
inline constexpr int kAreasMin = 8;
inline constexpr int kAreasMax = 80;
inline constexpr int kSmallestAreaDisc = 40;
// A small hand hardly hits an area narrower than this; a few such areas are
// fine, a page full of them is not.
inline constexpr int kNarrowAreaDisc = 80;
inline constexpr int kNarrowAreasMax = 15;
inline constexpr int kProbeDepth = 8;     // probe distance from the edge of its area or line

enum class PageRule { File, Depth, Size, Colors, ThinLine, LineWidth, AreaCount, SmallArea, NarrowAreas, Probe };

QString ruleName(PageRule rule);

// One broken rule, with a pixel that shows it when there is one.
struct PageFinding
{
    PageRule rule;
    std::optional<QPoint> where;
    QString text;
};

// A page file as read from disk.
struct PageFile
{
    QString path;
    int page = 0;            // from the name pN.bmp, 0 when the name has none
    int bitsPerPixel = 0;    // from the file header
    QImage picture;          // Format_RGB32, null when the file could not be read
    QString error;           // why it could not be read
};

PageFile readPageFile(const QString& path);

// Page number N of a file named pN.bmp, N from 1 to 100; 0 for any other name.
int pageNumberFromFileName(const QString& path);

// Pure black cells of a page picture.
Grid<std::uint8_t> blackMask(const QImage& picture);

// For each black pixel the squared distance to the nearest non-black pixel,
// for each other pixel the squared distance to the nearest black pixel or the
// page edge; 0 nowhere.
Grid<std::int32_t> depthMap(const Grid<std::uint8_t>& black);

struct PageCheckResult
{
    int page = 0;
    QList<PageFinding> findings;
    int areas = 0;
    int smallestDisc = 0;  // diameter of the largest disc inside the tightest area
    int narrowAreas = 0;   // areas whose largest disc is under kNarrowAreaDisc across
    int lineWidth = 0;     // typical outline thickness

    bool ok() const { return findings.isEmpty(); }
};

// Checks a page against the art rules and, with `checkProbes`, against its
// probe points `probes` (null when the page has none, which breaks the rule).
PageCheckResult checkPage(const PageFile& file, bool checkProbes, const std::array<ProbePoint, 5>* probes);

// Checks only the probe points of a page of the right size: each holds its
// color and lies at least kProbeDepth pixels inside its area or line.
QList<PageFinding> checkProbePoints(const QImage& picture, const std::array<ProbePoint, 5>* probes);

// "pN: ok (...)" for a page that keeps every rule.
QString summaryLine(const PageCheckResult& result);
// "pN: rule at (x, y): what is wrong"
QString findingLine(int page, const PageFinding& finding);
