#include "platform/Speech.h"

#include "platform/AudioLog.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>

#include <flite/flite.h>

// The voice is compiled into its own library, which comes without a header.
extern "C" cst_voice* register_cmu_us_slt(const char* voxdir);

// Speech is synthesized with flite and played from memory through a
// QAudioSink. Qt 6.4's flite plugin for QTextToSpeech streams while it
// synthesizes: it cut off about one text in eight ("Audio streaming error.")
// and crashed when a text was started right after such an error.
//
// Synthesis of one sentence takes a tenth to a quarter of a second and cannot
// be cut short, so it runs on a thread of its own and the samples come back
// to the main thread to be played. flite is not known to be safe for use from
// several threads at once: that one thread does all of it, one sentence at a
// time.
namespace {
// flite's clear American "slt" voice, read a fifth slower than normal so that
// a young child can follow.
constexpr float kDurationStretch = 1.2f;
// The level of the sound effects, so that speech is neither louder nor softer.
constexpr double kPeak = 0.5;

bool noAudioOutput()
{
    return QMediaDevices::audioOutputs().isEmpty();
}

// One sentence ready to play: 16-bit samples, levelled to kPeak.
struct Samples
{
    QByteArray bytes;
    int sampleRate = 0;
    int channels = 0;
    int count() const { return int(bytes.size() / qsizetype(sizeof(qint16))); }
};

// Runs on the synthesis thread only; the voice is made there on first use
// and kept for the run.
cst_voice* voice()
{
    static cst_voice* s_voice = [] {
        flite_init();
        cst_voice* v = register_cmu_us_slt(nullptr);
        feat_set_float(v->features, "duration_stretch", kDurationStretch);
        return v;
    }();
    return s_voice;
}

QByteArray levelled(const cst_wave* wave)
{
    const int count = wave->num_samples * wave->num_channels;
    int peak = 1;
    for (int i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(wave->samples[i])));
    const double gain = kPeak * 32767 / peak;
    QByteArray bytes(count * qsizetype(sizeof(qint16)), Qt::Uninitialized);
    auto* out = reinterpret_cast<qint16*>(bytes.data());
    for (int i = 0; i < count; ++i)
        out[i] = qint16(std::clamp(int(wave->samples[i] * gain), -32768, 32767));
    return bytes;
}

Samples synthesize(const QString& text)
{
    Samples samples;
    cst_wave* wave = flite_text_to_wave(text.toUtf8().constData(), voice());
    if (!wave)
        return samples;
    samples.bytes = levelled(wave);
    samples.sampleRate = wave->sample_rate;
    samples.channels = wave->num_channels;
    delete_wave(wave);
    return samples;
}

// The text being read, those waiting, and the synthesis thread. Lives on the
// main thread and goes with the application.
class Reader : public QObject
{
public:
    // The reader of the running application, made on first use; null when
    // there is no application to play in.
    static Reader* instance()
    {
        if (!current() && QCoreApplication::instance() && !QCoreApplication::closingDown())
            current() = new Reader(QCoreApplication::instance());
        return current();
    }

    // Null until something was read.
    static Reader* existing() { return current(); }

    ~Reader() override
    {
        stop();
        // A sentence being synthesized cannot be cut short: this waits for
        // it, at most one sentence, and its samples are dropped unheard.
        m_thread.quit();
        m_thread.wait();
    }

    void speak(const QString& text, bool interrupt)
    {
        if (text.trimmed().isEmpty())
            return;
        if (interrupt) {
            stop();
            prepare(text);
        } else if (m_busy) {
            m_pending.append(text);
        } else {
            prepare(text);
        }
    }

    void stop()
    {
        // Whatever the synthesis thread delivers from now on is stale.
        ++m_generation;
        m_pending.clear();
        m_busy = false;
        stopSink();
    }

private:
    explicit Reader(QObject* parent)
        : QObject(parent)
        , m_worker(new QObject)
    {
        m_thread.setObjectName(QStringLiteral("speech synthesis"));
        m_worker->moveToThread(&m_thread);
        // Deleted on its own thread as that ends.
        QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread.start();
    }

    static QPointer<Reader>& current()
    {
        static QPointer<Reader> s_reader;
        return s_reader;
    }

    // Has the synthesis thread prepare `text`; it is played when ready unless
    // something newer was asked for meanwhile.
    void prepare(const QString& text)
    {
        m_busy = true;
        const quint64 generation = m_generation;
        QMetaObject::invokeMethod(m_worker, [this, text, generation] {
            // Requests that were overtaken while they waited are not synthesized at all.
            if (generation != m_generation)
                return;
            auto samples = std::make_shared<Samples>(synthesize(text));
            QMetaObject::invokeMethod(this, [this, text, generation, samples] {
                if (generation == m_generation)
                    play(text, *samples);
            });
        });
    }

    void play(const QString& text, const Samples& samples)
    {
        if (samples.bytes.isEmpty()) {
            finished(true);
            return;
        }
        AudioLog::record(QStringLiteral("speech %1 samples %2").arg(samples.count()).arg(text));
        if (noAudioOutput()) {
            finished(true);
            return;
        }
        QAudioFormat format;
        format.setSampleRate(samples.sampleRate);
        format.setChannelCount(samples.channels);
        format.setSampleFormat(QAudioFormat::Int16);
        m_sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
        auto* buffer = new QBuffer(m_sink);
        buffer->setData(samples.bytes);
        buffer->open(QIODevice::ReadOnly);
        QObject::connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            // Idle: every sample has been played. Stopped: the stream failed.
            if (state == QAudio::IdleState || state == QAudio::StoppedState)
                finished(state == QAudio::IdleState);
        });
        m_sink->start(buffer);
    }

    void stopSink()
    {
        if (m_sink) {
            QObject::disconnect(m_sink, nullptr, this, nullptr);
            m_sink->stop();
            m_sink->deleteLater();
            m_sink = nullptr;
        }
    }

    void finished(bool readToTheEnd)
    {
        stopSink();
        m_busy = false;
        if (!readToTheEnd)
            m_pending.clear();
        if (!m_pending.isEmpty())
            prepare(m_pending.takeFirst());
    }

    QThread m_thread;
    // Lives on the synthesis thread: what is invoked on it runs there, in order.
    QObject* m_worker;
    // Counts stops; a sentence asked for before the latest stop is not played.
    std::atomic<quint64> m_generation = 0;
    // From a request until its sentence has been played (or dropped).
    bool m_busy = false;
    QAudioSink* m_sink = nullptr;
    QStringList m_pending;
};
}

namespace Speech {

void Speak(const QString& text, bool interrupt)
{
    AudioLog::record(interrupt ? QStringLiteral("speak interrupt %1").arg(text) : QStringLiteral("speak %1").arg(text));
    if (Reader* reader = Reader::instance())
        reader->speak(text, interrupt);
}

void Stop()
{
    if (Reader* reader = Reader::existing())
        reader->stop();
}

}
