#include "platform/Speech.h"

#include "platform/AudioLog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTextToSpeech>
#include <QVoice>
#include <algorithm>

namespace {
// Named explicitly: the order of the installed engines changes between runs,
// and flite starts fast and works offline.
const QString kEngine = QStringLiteral("flite");
// A clear American voice, read a little slower than normal for a young child.
const QString kVoice = QStringLiteral("slt");
constexpr double kRate = -0.2;

// Texts asked for without interrupt while an earlier one is still read.
QStringList& pending()
{
    static QStringList texts;
    return texts;
}

void readNextPending(QTextToSpeech* engine, QTextToSpeech::State state)
{
    if (state == QTextToSpeech::Error)
        pending().clear();
    else if (state == QTextToSpeech::Ready && !pending().isEmpty())
        engine->say(pending().takeFirst());
}

// The one speech engine of the run, made on first use and owned by the
// application; null when there is no application.
QTextToSpeech* engine()
{
    static QPointer<QTextToSpeech> s_engine;
    static bool s_made = false;
    if (!s_made && QCoreApplication::instance()) {
        s_made = true;
        s_engine = new QTextToSpeech(kEngine, QCoreApplication::instance());
        const QList<QVoice> voices = s_engine->availableVoices();
        const auto voice = std::find_if(voices.begin(), voices.end(), [](const QVoice& v) { return v.name() == kVoice; });
        if (voice != voices.end())
            s_engine->setVoice(*voice);
        s_engine->setRate(kRate);
        QTextToSpeech* made = s_engine;
        QObject::connect(made, &QTextToSpeech::stateChanged, made,
                         [made](QTextToSpeech::State state) { readNextPending(made, state); });
    }
    return s_engine;
}
}

namespace Speech {

void Speak(const QString& text, bool interrupt)
{
    AudioLog::record(interrupt ? QStringLiteral("speak interrupt %1").arg(text) : QStringLiteral("speak %1").arg(text));
    QTextToSpeech* tts = engine();
    // Error: no engine, or no audio device to speak on.
    if (!tts || tts->state() == QTextToSpeech::Error)
        return;
    const bool busy = tts->state() == QTextToSpeech::Speaking || tts->state() == QTextToSpeech::Paused;
    if (interrupt) {
        pending().clear();
        // Saying a new text cuts off the one being read.
        tts->say(text);
    } else if (busy) {
        pending().append(text);
    } else {
        tts->say(text);
    }
}

}
