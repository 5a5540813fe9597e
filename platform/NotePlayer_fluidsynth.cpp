#include "platform/NotePlayer.h"

#include "platform/AudioLog.h"
#include "platform/NotePlayerRender.h"

#include <QString>
#include <algorithm>
#include <fluidsynth.h>

namespace {
const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};
constexpr int kSampleRate = 44100;
// FluidSynth's default gain of 0.2 is too quiet next to the sound effects.
constexpr double kGain = 1.2;
constexpr int kChannel = 0;

// FluidSynth reports a missing audio server or soundfont on stderr; the
// program stays silent instead.
void quietLog()
{
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
}

fluid_settings_t* newSettings()
{
    quietLog();
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.gain", kGain);
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setstr(settings, "audio.driver", "pulseaudio");
    return settings;
}

// A synthesizer with the General MIDI soundfont loaded, or null without one.
fluid_synth_t* newLoadedSynth(fluid_settings_t* settings)
{
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (!synth)
        return nullptr;
    for (const char* path : kSoundFonts) {
        if (fluid_is_soundfont(path) && fluid_synth_sfload(synth, path, 1) != FLUID_FAILED)
            return synth;
    }
    delete_fluid_synth(synth);
    return nullptr;
}

int programOf(int instrument)
{
    return std::clamp(instrument, 1, 128) - 1;
}

// The one synthesizer of the run, playing through the audio server. Silent
// (no synth) when there is no soundfont or no server.
class LiveSynth
{
public:
    static LiveSynth& instance()
    {
        static LiveSynth synth;
        return synth;
    }

    void play(int program, int note, int velocity)
    {
        if (!m_driver)
            return;
        if (velocity == 0) {
            fluid_synth_noteoff(m_synth, kChannel, note);
            return;
        }
        if (program != m_program) {
            fluid_synth_program_change(m_synth, kChannel, program);
            m_program = program;
        }
        fluid_synth_noteon(m_synth, kChannel, note, velocity);
    }

private:
    LiveSynth()
        : m_settings(newSettings())
        , m_synth(newLoadedSynth(m_settings))
    {
        if (m_synth)
            m_driver = new_fluid_audio_driver(m_settings, m_synth);
        if (!m_driver && m_synth) {
            delete_fluid_synth(m_synth);
            m_synth = nullptr;
        }
    }

    ~LiveSynth()
    {
        if (m_driver)
            delete_fluid_audio_driver(m_driver);
        if (m_synth)
            delete_fluid_synth(m_synth);
        delete_fluid_settings(m_settings);
    }

    fluid_settings_t* m_settings;
    fluid_synth_t* m_synth;
    fluid_audio_driver_t* m_driver = nullptr;
    int m_program = 0;
};
}

// Made with the first player, so that its first note starts without the
// synthesizer's start-up delay.
NotePlayer::NotePlayer()
{
    LiveSynth::instance();
}

void NotePlayer::Instrument(int instrument)
{
    m_instrument = std::clamp(instrument, 1, 128);
}

void NotePlayer::PlayNote(int note, int velocity)
{
    AudioLog::record(QStringLiteral("note %1 velocity %2 instrument %3").arg(note).arg(velocity).arg(m_instrument));
    LiveSynth::instance().play(programOf(m_instrument), std::clamp(note, 0, 127), std::clamp(velocity, 0, 127));
}

std::vector<float> renderNote(int instrument, int note, int velocity, int milliseconds)
{
    fluid_settings_t* settings = newSettings();
    std::vector<float> samples;
    if (fluid_synth_t* synth = newLoadedSynth(settings)) {
        fluid_synth_program_change(synth, kChannel, programOf(instrument));
        fluid_synth_noteon(synth, kChannel, note, velocity);
        const int frames = int(qint64(milliseconds) * kSampleRate / 1000);
        samples.resize(std::size_t(frames) * 2);
        fluid_synth_write_float(synth, frames, samples.data(), 0, 2, samples.data(), 1, 2);
        delete_fluid_synth(synth);
    }
    delete_fluid_settings(settings);
    return samples;
}

int noteSampleRate()
{
    return kSampleRate;
}
