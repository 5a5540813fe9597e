// A click on the caption, as the child makes it, with sound on: how long the
// event loop stands still while the sentence is prepared and played, and the
// time from the click to the sentence's samples being handed to the audio
// output. A 1 ms timer ticks throughout; the longest gap between two ticks is
// the longest time nothing else could run.
#include "BenchSupport.h"

#include "app/App.h"
#include "app/mGlobals.h"
#include "coloring_window/wColoringPages.h"
#include "platform/AudioLog.h"
#include "platform/Label.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int kClicks = 12;
// After the samples are handed over the loop keeps being watched this long,
// so that starting the audio output is measured too.
constexpr int kWatchAfterMs = 400;
constexpr int kGiveUpMs = 20000;

bool samplesHandedOver()
{
    const QStringList lines = AudioLog::lines();
    return std::any_of(lines.begin(), lines.end(),
                       [](const QString& line) { return line.startsWith(QLatin1String("speech ")); });
}

struct Click
{
    double longestGapMs = 0;
    double toSamplesMs = -1;
    double handlerMs = 0;
};

// Clicks the caption from inside the event loop and watches the loop until
// the sentence has been handed over and a little after. With no window, the
// loop is watched as long with no click: what the machine's other work
// costs the heartbeat on its own.
Click clickCaption(wColoringPages* window, int watchMs = 0)
{
    AudioLog::clear();
    Click result;
    QElapsedTimer clock;
    qint64 lastTickNs = 0;
    qint64 clickNs = -1;
    QEventLoop loop;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    heartbeat.setInterval(1);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        result.longestGapMs = std::max(result.longestGapMs, (now - lastTickNs) / 1e6);
        lastTickNs = now;
        if (!window && now / 1e6 > watchMs)
            loop.quit();
        if (clickNs < 0)
            return;
        if (result.toSamplesMs < 0 && samplesHandedOver())
            result.toSamplesMs = (now - clickNs) / 1e6;
        const double sinceClickMs = (now - clickNs) / 1e6;
        if ((result.toSamplesMs >= 0 && sinceClickMs > result.toSamplesMs + kWatchAfterMs) || sinceClickMs > kGiveUpMs)
            loop.quit();
    });
    // The click comes some ticks after the heartbeat started, as an event.
    if (window) {
        QTimer::singleShot(20, window, [&] {
            clickNs = clock.nsecsElapsed();
            window->stCaption_MouseDown(QPoint(5, 5));
            window->stCaption_MouseUp(QPoint(5, 5));
            result.handlerMs = (clock.nsecsElapsed() - clickNs) / 1e6;
        });
    }
    clock.start();
    heartbeat.start();
    loop.exec();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    bench::useOffscreenPlatform();
    App application(argc, argv);
    bench::startProgram();
    mGlobals::bSoundOn = true;
    AudioLog::setEnabled(true);
    bench::Report report(QStringLiteral("speech"));

    wColoringPages& window = bench::openMainWindow();
    report.note(QStringLiteral("caption \"%1\", %2")
                    .arg(window.stCaption->text(),
                         QMediaDevices::audioOutputs().isEmpty()
                             ? QStringLiteral("no audio output: samples handed over go nowhere")
                             : QStringLiteral("played on the default audio output")));

    std::vector<double> gaps;
    std::vector<double> idleGaps;
    std::vector<double> handlers;
    std::vector<double> toSamples;
    int unheard = 0;
    // The first click also makes the voice; it is measured like the others.
    // Each click is followed by as long a watch with no click.
    for (int i = 0; i < kClicks; ++i) {
        const Click click = clickCaption(&window);
        gaps.push_back(click.longestGapMs);
        handlers.push_back(click.handlerMs);
        if (click.toSamplesMs < 0) {
            ++unheard;
        } else {
            toSamples.push_back(click.toSamplesMs);
            idleGaps.push_back(clickCaption(nullptr, int(click.toSamplesMs) + 20 + kWatchAfterMs).longestGapMs);
        }
    }
    const double firstToSamples = toSamples.empty() ? -1 : toSamples.front();

    report.against(QStringLiteral("caption click: longest stop of the event loop (median of %1 clicks)").arg(kClicks),
                   bench::median(gaps), QStringLiteral("ms"), 1.0, 5);
    report.against(QStringLiteral("caption click: longest stop of the event loop (worst of %1 clicks)").arg(kClicks),
                   *std::max_element(gaps.begin(), gaps.end()), QStringLiteral("ms"), 1.0);
    if (!idleGaps.empty())
        report.against(QStringLiteral("caption click: longest stop, against as long a watch with no click (medians)"),
                       bench::median(gaps), QStringLiteral("no click"), bench::median(idleGaps));
    report.against(QStringLiteral("caption click handler, press and release (worst)"),
                   *std::max_element(handlers.begin(), handlers.end()), QStringLiteral("ms"), 1.0, 5);
    if (!toSamples.empty()) {
        report.against(QStringLiteral("caption click to first sample handed to the audio output (median)"),
                       bench::median(toSamples), QStringLiteral("ms"), 1.0, 250);
        report.against(QStringLiteral("caption click to first sample, first click of the run (voice made)"),
                       firstToSamples, QStringLiteral("ms"), 1.0);
    }
    if (unheard > 0)
        report.note(QStringLiteral("%1 of %2 clicks handed no samples over within %3 s").arg(unheard).arg(kClicks).arg(kGiveUpMs / 1000));
    report.print();
    bench::closeProgram();
    return 0;
}
