// The fill on click: filling the largest, a middle-sized and a small white
// area of a real page, against OpenCV's flood fill on the same picture and
// seed, and a release on the canvas of the real window up to the redrawn
// canvas.
#include "BenchSupport.h"

#include "app/App.h"
#include "coloring_window/wColoringPages.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/FloodFill.h"

#include <QPoint>
#include <algorithm>
#include <cstring>

#ifdef GLIMMERPAGE_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kPage = 1;
constexpr QRgb kCrayon = RGB(255, 0, 0);
constexpr int kRepetitions = 15;
// At the design size every canvas pixel shows the page pixel at four times
// its coordinates.
constexpr int kCanvasStep = 4;

struct Area
{
    qint64 pixels = 0;
    QPoint seed{-1, -1};
    // Set for the areas measured.
    QString name;
    std::optional<double> memcpyGoal;
    std::optional<double> openCvGoal;
};

// The white areas of `page`, joined through pixel edges as the fill joins
// them. Each keeps as its seed a pixel the canvas shows at the design size,
// so that a release on the canvas fills that very area.
std::vector<Area> whiteAreas(const QImage& page)
{
    const int width = page.width();
    const int height = page.height();
    std::vector<int> label(std::size_t(width) * std::size_t(height), -1);
    auto white = [&](int x, int y) {
        return colorOf(reinterpret_cast<const QRgb*>(page.constScanLine(y))[x]) == RGB(255, 255, 255);
    };

    std::vector<Area> areas;
    std::vector<int> queue;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (label[std::size_t(y) * width + x] >= 0 || !white(x, y))
                continue;
            const int id = int(areas.size());
            Area& area = areas.emplace_back();
            label[std::size_t(y) * width + x] = id;
            queue.assign(1, y * width + x);
            while (!queue.empty()) {
                const int at = queue.back();
                queue.pop_back();
                const int px = at % width;
                const int py = at / width;
                ++area.pixels;
                if (area.seed.x() < 0 && px % kCanvasStep == 0 && py % kCanvasStep == 0)
                    area.seed = QPoint(px, py);
                const QPoint neighbours[] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
                for (const QPoint& n : neighbours) {
                    if (n.x() < 0 || n.y() < 0 || n.x() >= width || n.y() >= height)
                        continue;
                    int& mark = label[std::size_t(n.y()) * width + n.x()];
                    if (mark < 0 && white(n.x(), n.y())) {
                        mark = id;
                        queue.push_back(n.y() * width + n.x());
                    }
                }
            }
        }
    }
    return areas;
}

// A picture the fills work on, given a fresh copy of the page before each
// repetition; its memory is mapped once, outside the timing.
class WorkPicture
{
public:
    explicit WorkPicture(const QImage& page)
        : m_page(page)
        , m_work(page.copy())
    {
    }

    void refresh() { std::memcpy(m_work.bits(), m_page.constBits(), std::size_t(m_page.sizeInBytes())); }
    QImage& picture() { return m_work; }

private:
    const QImage& m_page;
    QImage m_work;
};

} // namespace

int main(int argc, char** argv)
{
    bench::useOffscreenPlatform();
    App application(argc, argv);
    bench::startProgram();
    bench::Report report(QStringLiteral("fill"));

    wColoringPages& window = bench::openMainWindow();
    if (window.iPageNumber != kPage)
        bench::turnToPage(window, kPage);
    const QImage page = window.q3.copy();

    std::vector<Area> areas = whiteAreas(page);
    const qint64 allAreas = qint64(areas.size());
    std::erase_if(areas, [](const Area& area) { return area.seed.x() < 0; });
    if (areas.empty()) {
        report.note(QStringLiteral("page %1 has no white area to fill").arg(kPage));
        report.print();
        bench::closeProgram();
        return 0;
    }
    std::sort(areas.begin(), areas.end(), [](const Area& a, const Area& b) { return a.pixels > b.pixels; });
    std::vector<Area> chosen = {areas.front(), areas[areas.size() / 2], areas.back()};
    chosen[0].name = QStringLiteral("largest");
    chosen[0].memcpyGoal = 2;
    chosen[0].openCvGoal = 0.6;
    chosen[1].name = QStringLiteral("middle");
    chosen[2].name = QStringLiteral("small");
    chosen[2].openCvGoal = 0.05;
    report.note(QStringLiteral("page %1: %2 white areas, %3 of them shown on the canvas at the design size")
                    .arg(kPage)
                    .arg(allAreas)
                    .arg(areas.size()));

    WorkPicture work(page);
#ifdef GLIMMERPAGE_BENCH_OPENCV
    // OpenCV takes no 4-channel picture to fill: the pixels are seen as
    // 32-bit integers instead, compared exactly like the program's fill does.
    cv::setNumThreads(1);
    cv::Mat view(work.picture().height(), work.picture().width(), CV_32SC1, work.picture().bits(),
                 std::size_t(work.picture().bytesPerLine()));
    const cv::Scalar newValue(double(qint32(0xff000000u | kCrayon)));
#else
    report.note(QStringLiteral("built without OpenCV: no reference fill"));
#endif

    for (const Area& area : chosen) {
        const QString label = QStringLiteral("%1 area (%2 px at %3,%4)")
                                  .arg(area.name)
                                  .arg(area.pixels)
                                  .arg(area.seed.x())
                                  .arg(area.seed.y());
        const int reps = area.pixels > 100000 ? kRepetitions : 3 * kRepetitions;
        const double ours = bench::medianMs(
            reps, [&] { FloodFill(work.picture(), area.seed.x(), area.seed.y(), kCrayon); }, [&] { work.refresh(); });
        report.againstMemcpy(QStringLiteral("fill, %1 (FloodFill)").arg(label), ours, area.memcpyGoal);
#ifdef GLIMMERPAGE_BENCH_OPENCV
        const QImage filledByUs = work.picture().copy();
        const double opencv = bench::medianMs(
            reps, [&] { cv::floodFill(view, cv::Point(area.seed.x(), area.seed.y()), newValue, nullptr, cv::Scalar(), cv::Scalar(), 4); },
            [&] { work.refresh(); });
        if (work.picture() != filledByUs)
            report.note(QStringLiteral("%1 area: OpenCV filled other pixels than FloodFill").arg(area.name));
        report.against(QStringLiteral("fill, %1, against OpenCV floodFill (%2 ms)").arg(label).arg(opencv, 0, 'f', 3),
                       ours, QStringLiteral("OpenCV"), opencv, area.openCvGoal);
#endif
    }

    // The release on the canvas as the child makes it, through to the
    // redrawn canvas; each repetition starts from the uncolored page shown.
    const QSize canvas = window.Canvas1->size();
    if (canvas != QSize(800, 600))
        report.note(QStringLiteral("the canvas is %1x%2, not its design size 800x600").arg(canvas.width()).arg(canvas.height()));
    window.cSelectedColor = kCrayon;
    const bench::PaintCounter paints(window.Canvas1);
    for (const Area& area : chosen) {
        const QPoint release(area.seed.x() / kCanvasStep, area.seed.y() / kCanvasStep);
        int unpainted = 0;
        const double ms = bench::medianMs(
            kRepetitions,
            [&] {
                const int paintsBefore = paints.count();
                window.Canvas1_MouseUp(release);
                unpainted += paints.count() == paintsBefore;
            },
            [&] {
                std::memcpy(window.q3.bits(), page.constBits(), std::size_t(page.sizeInBytes()));
                window.mRedraw(nullptr);
            });
        if (colorOf(window.q3.pixel(area.seed)) != kCrayon)
            report.note(QStringLiteral("the release at %1,%2 filled nothing").arg(release.x()).arg(release.y()));
        if (unpainted > 0)
            report.note(QStringLiteral("%1 releases at %2,%3 did not repaint the canvas").arg(unpainted).arg(release.x()).arg(release.y()));
        report.againstMemcpy(QStringLiteral("release to redrawn canvas, %1 area (Canvas1_MouseUp at 800x600)").arg(area.name),
                             ms, 3);
    }
    const double redraw = bench::medianMs(kRepetitions, [&] { window.mRedraw(nullptr); });
    report.againstMemcpy(QStringLiteral("of which the redraw alone (mRedraw at 800x600)"), redraw);

    report.print();
    bench::closeProgram();
    return 0;
}
