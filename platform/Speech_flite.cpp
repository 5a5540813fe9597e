#include "platform/Speech.h"

#include "platform/AudioLog.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

#include <flite/flite.h>

// The voice is compiled into its own library, which comes without a header.
extern "C" cst_voice* register_cmu_us_slt(const char* voxdir);

// Speech is synthesized with flite and played from memory through a
// QAudioSink. Qt 6.4's flite plugin for QTextToSpeech streams while it
// synthesizes: it cut off about one text in eight ("Audio streaming error.")
// and crashed when a text was started right after such an error.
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

// The voice of the run, the text being read and those waiting.
class Reader
{
public:
    // Null when there is no application to play in.
    static Reader* instance()
    {
        static Reader* s_reader = nullptr;
        if (!s_reader && QCoreApplication::instance())
            s_reader = new Reader;
        return s_reader && s_reader->m_owner ? s_reader : nullptr;
    }

    void speak(const QString& text, bool interrupt)
    {
        if (noAudioOutput() || text.trimmed().isEmpty())
            return;
        if (interrupt) {
            m_pending.clear();
            play(text);
        } else if (m_sink) {
            m_pending.append(text);
        } else {
            play(text);
        }
    }

private:
    Reader()
        : m_owner(new QObject(QCoreApplication::instance()))
    {
        flite_init();
        m_voice = register_cmu_us_slt(nullptr);
        feat_set_float(m_voice->features, "duration_stretch", kDurationStretch);
    }

    void play(const QString& text)
    {
        stop();
        cst_wave* wave = flite_text_to_wave(text.toUtf8().constData(), m_voice);
        if (!wave)
            return;
        QAudioFormat format;
        format.setSampleRate(wave->sample_rate);
        format.setChannelCount(wave->num_channels);
        format.setSampleFormat(QAudioFormat::Int16);
        m_sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, m_owner);
        auto* samples = new QBuffer(m_sink);
        samples->setData(levelled(wave));
        samples->open(QIODevice::ReadOnly);
        delete_wave(wave);
        QObject::connect(m_sink, &QAudioSink::stateChanged, m_owner, [this](QAudio::State state) {
            // Idle: every sample has been played. Stopped: the stream failed.
            if (state == QAudio::IdleState || state == QAudio::StoppedState)
                finished(state == QAudio::IdleState);
        });
        m_sink->start(samples);
    }

    static QByteArray levelled(const cst_wave* wave)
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

    void stop()
    {
        if (m_sink) {
            QObject::disconnect(m_sink, nullptr, m_owner, nullptr);
            m_sink->stop();
            m_sink->deleteLater();
            m_sink = nullptr;
        }
    }

    void finished(bool readToTheEnd)
    {
        stop();
        if (!readToTheEnd)
            m_pending.clear();
        if (!m_pending.isEmpty())
            play(m_pending.takeFirst());
    }

    // Owns the sinks; goes with the application.
    QPointer<QObject> m_owner;
    cst_voice* m_voice = nullptr;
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

}
