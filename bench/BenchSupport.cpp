/*
 * Provides the shared pieces of the benchmarks: timing with warm-ups, medians, memory and
 * page-fault readings, program start and close without a real screen, and a report that prints
 * each figure against a memcpy unit. The required order is useOffscreenPlatform before the
 * application object, startProgram after it, then openMainWindow and turnToPage, and closeProgram
 * before the object goes. Report measures the unit when it is made and again when it prints, so
 * time spent between the two is bracketed.
 */
#include "BenchSupport.h"

#include "app/App.h"
#include "app/mGlobals.h"
#include "coloring_window/wColoringPages.h"
#include "platform/MessageQuit.h"
#include "platform/SingleWindow.h"
#include "resources/Bundle.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSlider>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>

namespace bench {

std::vector<double> timesMs(int repetitions, const std::function<void()>& run,
                            const std::function<void()>& prepare, int warmups)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> samples;
    // With 15 repetitions and 2 warm-ups there are 17 runs and 15 samples. prepare runs before
    // warm-ups too, but only run itself is timed.
    for (int i = 0; i < warmups + repetitions; ++i) {
        if (prepare)
            prepare();
        const auto start = Clock::now();
        run();
        const auto end = Clock::now();
        if (i >= warmups)
            samples.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    return samples;
}

double median(std::vector<double> samples)
{
    // The vector is taken by value so sorting leaves the caller's samples in their order. {3,1,2}
    // gives 2; {4,1,3,2} sorts to 1,2,3,4 and gives (2+3)/2 = 2.5.
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const std::size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

double medianMs(int repetitions, const std::function<void()>& run,
                const std::function<void()>& prepare, int warmups)
{
    return median(timesMs(repetitions, run, prepare, warmups));
}

std::vector<double> memcpyTimesMs()
{
    // Both buffers are written once first, so no page is mapped while timing.
    auto from = std::make_unique<char[]>(kUnitBytes);
    auto to = std::make_unique<char[]>(kUnitBytes);
    std::memset(from.get(), 0x5a, kUnitBytes);
    std::memset(to.get(), 0, kUnitBytes);
    // The unit is timed 15 times after 3 warm-ups.
    return timesMs(
        15,
        [&] {
            std::memcpy(to.get(), from.get(), kUnitBytes);
            // keep stops the compiler from dropping a copy whose destination is never read.
            keep(to.get());
        },
        {}, 3);
}

namespace {

// Finds the line starting with the field name and a colon, and converts its first number from kB;
// 2048 kB gives 2.0 MB. The result is 0 when the file cannot be read or the field is absent, as on
// systems without /proc.
double statusFieldMB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name)) {
            const QList<QByteArray> parts = line.mid(name.size()).simplified().split(' ');
            return parts.value(0).toDouble() / 1024.0; // the kernel reports kB
        }
    }
    return 0;
}

} // namespace

double residentMB()
{
    return statusFieldMB("VmRSS");
}

double peakResidentMB()
{
    return statusFieldMB("VmHWM");
}

long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Only minor faults are counted; these are pages mapped without reading from disk.
    return usage.ru_minflt;
}

void useOffscreenPlatform()
{
    // These must be set before the application object exists, because the platform plugin and the
    // logging rules are read when it is created.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + GLIMMERPAGE_BENCH_SCREEN);
    qputenv("QT_LOGGING_RULES", "qt.multimedia*=false");
}

namespace {
// Thrown where the program would show its message and end.
struct QuitCalled
{
    QString text;
};
} // namespace

void startProgram()
{
    Bundle::setExecutableFileForTests(QStringLiteral(GLIMMERPAGE_BENCH_BUNDLE "/Contents/MacOS/Glimmerpage"));
    // Where the program would show its message and end, the benchmark gets an exception instead;
    // turnToPage turns it into false and the message.
    setQuitObserver([](const QString& text) { throw QuitCalled{text}; });
    App::Event_Open();
    // Turned off after Event_Open, which switches sound on.
    mGlobals::bSoundOn = false;
}

void closeProgram()
{
    QApplication::closeAllWindows();
    // Windows deleted later through deleteLater are destroyed now, while the application object
    // still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool turnToPage(wColoringPages& window, int page, QString* message)
{
    try {
        // The slider is set as the child would move it, so the same page-change code runs,
        // including its check that can end the program.
        window.slidePageChange->setValue(page);
    } catch (const QuitCalled& quit) {
        if (message)
            *message = quit.text;
        return false;
    }
    return true;
}

wColoringPages& openMainWindow()
{
    wColoringPages& window = SingleWindow<wColoringPages>::Show();
    // Pending events such as show and layout are handled, so the first timed run does not pay for
    // them.
    QCoreApplication::processEvents();
    return window;
}

std::vector<int> availablePages()
{
    std::vector<int> pages;
    const QString folder = Bundle::resourcesFolder();
    // Page numbers from 1 to 100 are tried; a missing file leaves a gap rather than ending the
    // list.
    for (int page = 1; page <= 100; ++page) {
        if (QFileInfo::exists(folder + QStringLiteral("/p%1.bmp").arg(page)))
            pages.push_back(page);
    }
    return pages;
}

PaintCounter::PaintCounter(QWidget* widget)
{
    widget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++m_count;
    // Returning false lets the widget still paint; the filter only counts.
    return false;
}

Report::Report(QString benchmark)
    : m_benchmark(std::move(benchmark))
    , m_unitSamples(memcpyTimesMs())
{
}

void Report::againstMemcpy(const QString& figure, double ms, std::optional<double> goal)
{
    // unitMs 0 marks a memcpy row, whose unit is known only when the report prints.
    m_rows.push_back({figure, ms, QStringLiteral("memcpy"), 0, goal});
}

void Report::against(const QString& figure, double ms, const QString& unitName, double unitMs,
                     std::optional<double> goal)
{
    m_rows.push_back({figure, ms, unitName, unitMs, goal});
}

void Report::memory(const QString& figure, double mb, std::optional<double> goalMB)
{
    m_rows.push_back({figure, mb, QStringLiteral("MB"), 0, goalMB});
}

void Report::note(const QString& text)
{
    m_notes.append(text);
}

void Report::print()
{
    const std::vector<double> atStart = m_unitSamples;
    const std::vector<double> atEnd = memcpyTimesMs();
    std::vector<double> all = atStart;
    all.insert(all.end(), atEnd.begin(), atEnd.end());
    // The unit is the median of the start and end samples together, 30 in all, so a load present
    // during only one measurement moves it less.
    const double unit = median(all);

    auto line = [](const QString& text) { std::printf("%s\n", qPrintable(text)); };
    // Values below 10 get three decimals, others one: 2.5 prints as "2.500" and 12.34 as "12.3".
    auto number = [](double value) { return QString::number(value, 'f', value < 10 ? 3 : 1); };

    line(QStringLiteral("%1: unit = memcpy of %2 MB: %3 ms (median at start %4 ms, at end %5 ms)")
             .arg(m_benchmark)
             .arg(kUnitBytes / 1e6, 0, 'f', 1)
             .arg(number(unit), number(median(atStart)), number(median(atEnd))));
    line(QStringLiteral("| benchmark | figure | measured | ratio | goal | result |"));
    line(QStringLiteral("|---|---|---:|---:|---|---|"));
    line(QStringLiteral("| %1 | unit: one memcpy of %2 MB | %3 ms | 1 × memcpy | — | unit |")
             .arg(m_benchmark)
             .arg(kUnitBytes / 1e6, 0, 'f', 1)
             .arg(number(unit)));
    for (const Row& row : m_rows) {
        QString measured;
        QString ratio = QStringLiteral("—");
        double compared = row.value;
        // Memory rows are compared with their goal as measured; time rows are compared as ratios.
        // 24 ms against an 8 ms unit gives "3.000 × memcpy", which misses a goal of 2.
        if (row.unit == QLatin1String("MB")) {
            measured = number(row.value) + QStringLiteral(" MB");
        } else {
            // A row made with against() uses its own unit time; memcpy rows, stored with 0, fall
            // back to the printed unit.
            const double unitMs = row.unitMs > 0 ? row.unitMs : unit;
            measured = number(row.value) + QStringLiteral(" ms");
            compared = row.value / unitMs;
            ratio = number(compared) + QStringLiteral(" × ") + row.unit;
        }
        QString goal = QStringLiteral("—");
        QString result = QStringLiteral("info");
        if (row.goal) {
            goal = QStringLiteral("≤ ") + QString::number(*row.goal) + QStringLiteral(" ") + row.unit;
            result = compared <= *row.goal ? QStringLiteral("PASS") : QStringLiteral("MISS");
        }
        line(QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |")
                 .arg(m_benchmark, row.figure, measured, ratio, goal, result));
    }
    // A start median of 8 ms and an end median of 11 ms gives a drift of 0.375, above 0.25, so the
    // note reports 38%.
    const double drift = std::abs(median(atEnd) / median(atStart) - 1);
    if (drift > 0.25)
        m_notes.append(QStringLiteral("the unit changed by %1% during the run: the machine's load changed, "
                                      "rerun for steadier figures")
                           .arg(qRound(drift * 100)));
    for (const QString& text : m_notes)
        line(QStringLiteral("note (%1): %2").arg(m_benchmark, text));
    // Flushing makes the output appear in full and in order even when stdout goes to a pipe.
    std::fflush(stdout);
}

} // namespace bench
