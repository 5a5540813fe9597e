#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QWidget;
class wColoringPages;

namespace bench {

// Every time is reported against one memcpy of a 3200 by 2400 32-bit
// picture, measured in the same run, so that figures from a busy shared
// machine and from a quiet one can be compared.
inline constexpr std::size_t kUnitBytes = std::size_t(3200) * 2400 * 4;

// Keeps the compiler from dropping work whose result is never read.
inline void keep(const void* p)
{
    asm volatile("" : : "g"(p) : "memory");
}

// Wall times in milliseconds of `run` over `repetitions`, after `warmups`
// untimed runs; `prepare`, when given, runs untimed before each.
std::vector<double> timesMs(int repetitions, const std::function<void()>& run,
                            const std::function<void()>& prepare = {}, int warmups = 2);
double median(std::vector<double> samples);
double medianMs(int repetitions, const std::function<void()>& run,
                const std::function<void()>& prepare = {}, int warmups = 2);

// The unit: times of one memcpy of kUnitBytes, after warm-up.
std::vector<double> memcpyTimesMs();

// Resident and peak resident memory of this process, from /proc/self/status.
double residentMB();
double peakResidentMB();

// Minor page faults of this process so far: memory the kernel had to map
// and clear on first touch.
long pageFaults();

// The offscreen platform with a screen large enough for the main window; to
// be called before the application object exists.
void useOffscreenPlatform();

// Start-up as the program does it, reading the resources of the built
// bundle, then the sound switched off: the benchmarks time drawing and
// filling, not sound.
void startProgram();

// The main window as the program opens it, at its design size.
wColoringPages& openMainWindow();

// Closes every window, as Quit does, before the application object goes.
void closeProgram();

// Turns the main window to `page` through its slider, as the child does.
// False, with the program's message, where the program would end instead
// (a page that fails its check).
bool turnToPage(wColoringPages& window, int page, QString* message = nullptr);

// The page numbers whose page file is in the built bundle.
std::vector<int> availablePages();

// Counts the paint events a widget gets, to make sure that a timed redraw
// really painted.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget);
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_count = 0;
};

// The figures of one benchmark, printed as rows of a Markdown table that
// scripts/bench.sh gathers into one table.
class Report
{
public:
    explicit Report(QString benchmark);

    // A time given as a multiple of the memcpy unit. The unit is measured at
    // the start and again when the report is printed, and the ratios use
    // both, so a load that came and went in between is spread evenly.
    void againstMemcpy(const QString& figure, double ms, std::optional<double> goal = {});
    // A time given as a multiple of another time measured in the same run.
    void against(const QString& figure, double ms, const QString& unitName, double unitMs,
                 std::optional<double> goal = {});
    void memory(const QString& figure, double mb, std::optional<double> goalMB = {});
    void note(const QString& text);

    void print();

private:
    struct Row
    {
        QString figure;
        double value;
        QString unit;         // "memcpy", another unit's name, or "MB"
        double unitMs;        // 0 for memcpy (known at printing) and for MB
        std::optional<double> goal;
    };

    QString m_benchmark;
    std::vector<double> m_unitSamples;
    std::vector<Row> m_rows;
    QStringList m_notes;
};

} // namespace bench
