// A page change, from the slider's new value to the redrawn canvas, with the
// sound off: the page loaded, checked, drawn and captioned.
#include "BenchSupport.h"

#include "app/App.h"
#include "coloring_window/wColoringPages.h"
#include "platform/Canvas.h"

namespace {

// Runs behind each median from the revisit loop and from the four breakdown timings; first visits
// are counted separately by kFirstVisits.
constexpr int kRepetitions = 15;
// First visits read and decode a page file; later ones use the kept art.
constexpr int kFirstVisits = 15;

} // namespace

int main(int argc, char** argv)
{
    bench::useOffscreenPlatform();
    App application(argc, argv);
    bench::startProgram();
    bench::Report report(QStringLiteral("navigation"));

    wColoringPages& window = bench::openMainWindow();
    std::vector<double> firstVisits;
    std::vector<double> firstVisitFaults;
    // Starts with the page the window opens on, so visited[0] is that page and visited[1] is the
    // first other page that turned successfully; the revisit loop below swaps between these two.
    std::vector<int> visited = {window.iPageNumber};
    for (int page : bench::availablePages()) {
        // Only successful turns count towards kFirstVisits, so when pages are refused the loop
        // walks past more than 15 pages.
        if (int(firstVisits.size()) == kFirstVisits)
            break;
        // The opening page is already loaded, so turning to it would not be a first visit.
        if (page == window.iPageNumber)
            continue;
        bool shown = false;
        // Sampled right before the turn, so the difference below covers that one turn and its
        // timing call.
        const long faults = bench::pageFaults();
        // A single timed run; front() takes its only time.
        const double ms = bench::timesMs(1, [&] { shown = bench::turnToPage(window, page); }, {}, 0).front();
        // A page on which the program would have ended is left out.
        if (shown) {
            visited.push_back(page);
            firstVisits.push_back(ms);
            firstVisitFaults.push_back(double(bench::pageFaults() - faults));
        }
    }
    // With only the opening page in visited there is no visited[1] for pageB, and firstVisits is
    // empty, so the run reports that and stops before any median is taken.
    if (visited.size() < 2) {
        report.note(QStringLiteral("fewer than two pages can be shown: no page change to measure"));
        report.print();
        bench::closeProgram();
        return 0;
    }

    report.againstMemcpy(QStringLiteral("page change, first visit: page file read (median of %1 pages)").arg(firstVisits.size()),
                         bench::median(firstVisits), 4);

    const int pageA = visited[0];
    const int pageB = visited[1];
    const bench::PaintCounter paints(window.Canvas1);
    int unpainted = 0;
    std::vector<double> revisitFaults;
    // Each repetition turns to whichever of the two pages is not current, so the runs go A to B, B
    // to A and so on, and neither page is a first visit.
    const double revisit = bench::medianMs(kRepetitions, [&] {
        const int paintsBefore = paints.count();
        const long faults = bench::pageFaults();
        bench::turnToPage(window, window.iPageNumber == pageA ? pageB : pageA);
        revisitFaults.push_back(double(bench::pageFaults() - faults));
        // The bool adds 1 for each turn after which the canvas's paint count did not move.
        unpainted += paints.count() == paintsBefore;
    });
    // kUnitBytes is divided by 4096-byte memory pages, so the fault counts can be read against the
    // size of one page picture.
    report.note(QStringLiteral("page faults per page change (median): %1 on a first visit, %2 on a revisit; "
                               "a page picture is %3 pages of memory")
                    .arg(bench::median(firstVisitFaults))
                    .arg(bench::median(revisitFaults))
                    .arg(bench::kUnitBytes / 4096));
    if (unpainted > 0)
        report.note(QStringLiteral("%1 page changes did not repaint the canvas").arg(unpainted));
    report.againstMemcpy(QStringLiteral("page change, page visited before (pages %1 and %2 in turn)").arg(pageA).arg(pageB),
                         revisit, 4);

    // Where a page change spends its time.
    const double load = bench::medianMs(kRepetitions, [&] {
        window.mMacLoadPicture();
        window.bReady1 = false;
    });
    report.againstMemcpy(QStringLiteral("of which the load (mMacLoadPicture, kept art)"), load);
    const double verify = bench::medianMs(kRepetitions, [&] {
        // The result goes to bench::keep so that the check's result is used and the call is still
        // timed.
        const bool intact = window.mVerify();
        bench::keep(&intact);
    });
    report.againstMemcpy(QStringLiteral("of which the check (mVerify)"), verify);
    // Redraws at the canvas's current size, which the label reads back from Canvas1.
    const double redraw = bench::medianMs(kRepetitions, [&] { window.mRedraw(nullptr); });
    report.againstMemcpy(QStringLiteral("of which the redraw (mRedraw at %1x%2)")
                             .arg(window.Canvas1->width())
                             .arg(window.Canvas1->height()),
                         redraw);
    const double caption = bench::medianMs(kRepetitions, [&] { window.mSetCaption(); });
    report.againstMemcpy(QStringLiteral("of which the caption (mSetCaption)"), caption);

    // Printed only after every measurement, so the report holds them all.
    report.print();
    bench::closeProgram();
    return 0;
}
