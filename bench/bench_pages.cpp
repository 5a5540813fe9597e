// Page loading and drawing: the page picture built from the cached page art,
// its scaling to the canvas, and the memory the program holds once every
// page of the book has been loaded.
#include "BenchSupport.h"

#include "app/App.h"
#include "coloring_window/pages/PagePicture.h"
#include "coloring_window/wColoringPages.h"
#include "platform/ScaleMBS.h"
#include "resources/Resources.h"

#ifdef GLIMMERPAGE_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kRepetitions = 15;

struct Size
{
    int width;
    int height;
    std::optional<double> goal;
};

// The design size of the canvas and its largest size.
constexpr Size kCanvasSizes[] = {{800, 600, {}}, {3105, 2315, 1.5}};

} // namespace

int main(int argc, char** argv)
{
    bench::useOffscreenPlatform();
    App application(argc, argv);
    bench::startProgram();

    // Memory first, before the benchmark holds any picture of its own.
    wColoringPages& window = bench::openMainWindow();
    const double atOpen = bench::residentMB();
    // A page that fails its check has been loaded, and its art kept, before
    // the program would end there: it counts all the same.
    const std::vector<int> pages = bench::availablePages();
    QStringList refused;
    for (int page : pages) {
        if (page != window.iPageNumber && !bench::turnToPage(window, page))
            refused.append(QString::number(page));
    }
    const double afterAll = bench::residentMB();
    const double peak = bench::peakResidentMB();

    bench::Report report(QStringLiteral("pages"));
    report.memory(QStringLiteral("VmRSS, main window open on page 1"), atOpen);
    report.memory(QStringLiteral("VmRSS after all %1 pages loaded once through the slider").arg(pages.size()), afterAll, 250);
    report.memory(QStringLiteral("VmHWM (peak) meanwhile"), peak);
    if (pages.size() < 100)
        report.note(QStringLiteral("only %1 of the 100 page files are in the bundle").arg(pages.size()));
    if (!refused.isEmpty())
        report.note(QStringLiteral("pages that fail their check (the program would end there): ") +
                    refused.join(QStringLiteral(", ")));

    const QImage art = p1();
    report.note(QStringLiteral("page 1 art as cached: %1x%2, %3 bit(s) per pixel, %4 MB")
                    .arg(art.width())
                    .arg(art.height())
                    .arg(art.depth())
                    .arg(art.sizeInBytes() / 1e6, 0, 'f', 2));
    // Each repetition builds a new picture and releases it, as a page change does.
    const double build = bench::medianMs(kRepetitions, [&] {
        const QImage page = buildPagePicture(art);
        bench::keep(page.constBits());
    });
    report.againstMemcpy(QStringLiteral("q3 from the cached art of page 1 (buildPagePicture)"), build, 2);

    const QImage q3 = buildPagePicture(art);
    for (const Size& size : kCanvasSizes) {
        const double scale = bench::medianMs(kRepetitions, [&] {
            const QImage scaled = ScaleMBS(q3, size.width, size.height);
            bench::keep(scaled.constBits());
        });
        report.againstMemcpy(QStringLiteral("q3 scaled to %1x%2 (ScaleMBS)").arg(size.width).arg(size.height), scale,
                             size.goal);
    }

#ifdef GLIMMERPAGE_BENCH_OPENCV
    // Reference: OpenCV's nearest-neighbour resize on one thread, also into a
    // new picture every time.
    cv::setNumThreads(1);
    const cv::Mat source(q3.height(), q3.width(), CV_8UC4, const_cast<uchar*>(q3.constBits()),
                         size_t(q3.bytesPerLine()));
    for (const Size& size : kCanvasSizes) {
        const double resize = bench::medianMs(kRepetitions, [&] {
            cv::Mat scaled;
            cv::resize(source, scaled, cv::Size(size.width, size.height), 0, 0, cv::INTER_NEAREST);
            bench::keep(scaled.data);
        });
        report.againstMemcpy(QStringLiteral("reference: OpenCV resize to %1x%2, nearest").arg(size.width).arg(size.height),
                             resize);
    }
#else
    report.note(QStringLiteral("built without OpenCV: no reference resize"));
#endif

    report.print();
    bench::closeProgram();
    return 0;
}
