// Taking fills back: what keeping the fills costs. Memory of 1,000 fills on
// one page through the real window, the worst case (the page's largest area
// filled again and again) and a child's (points all over the page with the
// crayons in turn); the time a fill takes while reporting its runs against
// the same fill without; taking a fill back against making it.
#include "BenchSupport.h"

#include "app/App.h"
#include "coloring_window/tools/FillHistory.h"
#include "coloring_window/tools/PageMapping.h"
#include "coloring_window/wColoringPages.h"
#include "platform/Canvas.h"
#include "platform/FloodFill.h"

#include <QRandomGenerator>
#include <malloc.h>

namespace {

constexpr int kFills = 1000;
constexpr int kRepetitions = 15;
constexpr QRgb kColors[] = {0xffff0000, 0xff0000ff};

qint64 pixelsOf(const std::vector<FillRun>& runs)
{
    qint64 pixels = 0;
    for (const FillRun& run : runs)
        pixels += run.right - run.left + 1;
    return pixels;
}

// The canvas point, on a grid, whose fill recolors the most pixels.
QPoint largestArea(const wColoringPages& window)
{
    const QSize canvas = window.Canvas1->size();
    QPoint best(-1, -1);
    qint64 bestPixels = 0;
    for (int y = 5; y < canvas.height(); y += 25) {
        for (int x = 5; x < canvas.width(); x += 25) {
            QImage page = window.q3.copy();
            const QPoint seed = mapToPage(QPoint(x, y), canvas);
            std::vector<FillRun> runs;
            if (FloodFill(page, seed.x(), seed.y(), kColors[0], &runs) && pixelsOf(runs) > bestPixels) {
                bestPixels = pixelsOf(runs);
                best = QPoint(x, y);
            }
        }
    }
    return best;
}

void release(wColoringPages& window, QPoint point)
{
    window.Canvas1_MouseDown(point);
    window.Canvas1_MouseUp(point);
}

// Memory the program has taken from the heap and not given back. Resident
// memory would hide what fills kept in memory freed earlier in the run.
double heapInUseMB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1e6;
}

// Heap memory taken by kFills fills on a freshly loaded page 1.
double memoryOfFills(wColoringPages& window, const std::function<void(int)>& fill, std::size_t* kept)
{
    bench::turnToPage(window, 2);
    bench::turnToPage(window, 1);
    const double before = heapInUseMB();
    for (int i = 0; i < kFills; ++i)
        fill(i);
    *kept = window.fillHistory.size();
    return heapInUseMB() - before;
}

} // namespace

int main(int argc, char** argv)
{
    bench::useOffscreenPlatform();
    App application(argc, argv);
    bench::startProgram();
    bench::Report report(QStringLiteral("undo"));
    wColoringPages& window = bench::openMainWindow();

    const QPoint largest = largestArea(window);
    if (largest.x() < 0) {
        report.note(QStringLiteral("page 1 has no area to fill"));
        report.print();
        bench::closeProgram();
        return 0;
    }
    const QPoint seed = mapToPage(largest, window.Canvas1->size());

    // The fill alone, and the fill reporting its runs and recording them, by
    // turns on fresh copies of the page, so that both see the same load.
    const QImage page = window.q3.copy();
    QImage work;
    std::vector<double> plainMs;
    std::vector<double> recordingMs;
    std::size_t runCount = 0;
    FillHistory history;
    for (int i = 0; i < kRepetitions + 2; ++i) {
        plainMs.push_back(bench::timesMs(1, [&] { FloodFill(work, seed.x(), seed.y(), kColors[0]); },
                                         [&] { work = page.copy(); }, 0).front());
        recordingMs.push_back(bench::timesMs(1, [&] {
            std::vector<FillRun> runs;
            FloodFill(work, seed.x(), seed.y(), kColors[0], &runs);
            runCount = runs.size();
            history.record(page.pixel(seed), std::move(runs));
        }, [&] {
            work = page.copy();
            history.clear();
        }, 0).front());
    }
    // The first two of each are the warm-up.
    plainMs.erase(plainMs.begin(), plainMs.begin() + 2);
    recordingMs.erase(recordingMs.begin(), recordingMs.begin() + 2);
    const double plain = bench::median(plainMs);
    report.against(QStringLiteral("fill of the largest area, its %1 runs reported and recorded").arg(runCount),
                   bench::median(recordingMs), QStringLiteral("the same fill alone"), plain, 1.5);

    const double undo = bench::medianMs(kRepetitions, [&] { history.undo(work); }, [&] {
        work = page.copy();
        std::vector<FillRun> runs;
        FloodFill(work, seed.x(), seed.y(), kColors[0], &runs);
        history.clear();
        history.record(page.pixel(seed), std::move(runs));
    });
    report.against(QStringLiteral("taking back the fill of the largest area"), undo, QStringLiteral("the fill"), plain, 1.5);

    std::size_t kept = 0;
    const double worst = memoryOfFills(window, [&](int i) {
        window.cSelectedColor = kColors[i % 2];
        release(window, largest);
    }, &kept);
    report.memory(QStringLiteral("%1 fills of the largest area in two colors by turns (%2 kept)").arg(kFills).arg(kept), worst, 40);

    QRandomGenerator random(18);
    const QSize canvas = window.Canvas1->size();
    const double child = memoryOfFills(window, [&](int i) {
        window.cSelectedColor = qRgb(20 * (i % 12), 255 - 20 * (i % 12), 60);
        release(window, QPoint(random.bounded(canvas.width()), random.bounded(canvas.height())));
    }, &kept);
    report.memory(QStringLiteral("%1 clicks all over the page, crayons in turn (%2 fills kept)").arg(kFills).arg(kept), child, 40);

    report.print();
    bench::closeProgram();
    return 0;
}
