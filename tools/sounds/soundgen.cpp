// Makes one of the program's sound effects from a small score: notes played on
// General MIDI instruments, rendered offline with FluidSynth, and soft noise
// swishes like a turning page. The result is normalized to one peak level and
// written as a 16-bit stereo PCM WAV file at 44.1 kHz.
//
//   soundgen SCORE OUT.wav
//
// Score lines (times in milliseconds, '#' starts a comment):
//   length MS                                  length of the sound; its end fades out
//   note START INSTRUMENT NOTE VELOCITY HOLD   General MIDI instrument counted from 1
//   swish START DURATION FROM_HZ TO_HZ LEVEL   band of noise gliding between two pitches

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// Every sound peaks at -6 dBFS, so they all play at one level and never clip.
const double kPeak = std::pow(10.0, -6.0 / 20.0);
constexpr double kFadeMs = 60;
const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

struct Note
{
    double start = 0;
    int instrument = 1;
    int key = 60;
    int velocity = 100;
    double hold = 0;
};

struct Swish
{
    double start = 0;
    double duration = 0;
    double fromHz = 0;
    double toHz = 0;
    double level = 0;
};

struct Score
{
    double length = 0;
    std::vector<Note> notes;
    std::vector<Swish> swishes;
};

[[noreturn]] void fail(const std::string& message)
{
    std::cerr << "soundgen: " << message << '\n';
    std::exit(1);
}

int frameAt(double ms)
{
    return int(std::lround(ms * kRate / 1000.0));
}

Score readScore(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        fail("cannot read " + path);
    Score score;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind))
            continue;
        bool ok = false;
        if (kind == "length") {
            ok = bool(words >> score.length) && score.length > 0;
        } else if (kind == "note") {
            Note n;
            ok = bool(words >> n.start >> n.instrument >> n.key >> n.velocity >> n.hold)
                && n.instrument >= 1 && n.instrument <= 128 && n.key >= 0 && n.key <= 127
                && n.velocity >= 1 && n.velocity <= 127 && n.start >= 0 && n.hold > 0;
            score.notes.push_back(n);
        } else if (kind == "swish") {
            Swish s;
            ok = bool(words >> s.start >> s.duration >> s.fromHz >> s.toHz >> s.level)
                && s.start >= 0 && s.duration > 0 && s.fromHz > 20 && s.toHz > 20
                && s.fromHz < kRate / 2.0 && s.toHz < kRate / 2.0 && s.level > 0;
            score.swishes.push_back(s);
        }
        std::string extra;
        if (!ok || words >> extra)
            fail(path + ":" + std::to_string(number) + ": cannot read \"" + line + "\"");
    }
    if (score.length <= 0)
        fail(path + ": no length");
    return score;
}

// Renders the notes with FluidSynth, each instrument on a channel of its own.
std::vector<float> renderNotes(const Score& score, int frames)
{
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_synth_t* synth = new_fluid_synth(settings);
    const char* const* font = std::find_if(std::begin(kSoundFonts), std::end(kSoundFonts), [synth](const char* path) {
        return fluid_is_soundfont(path) && fluid_synth_sfload(synth, path, 1) != FLUID_FAILED;
    });
    if (font == std::end(kSoundFonts))
        fail("no General MIDI soundfont (package timgm6mb-soundfont)");

    std::map<int, int> channelOf;
    for (const Note& n : score.notes) {
        if (channelOf.contains(n.instrument))
            continue;
        int channel = int(channelOf.size());
        if (channel >= 9)
            ++channel; // channel 10 plays drums
        if (channel > 15)
            fail("more than 15 instruments");
        channelOf[n.instrument] = channel;
        fluid_synth_program_change(synth, channel, n.instrument - 1);
    }

    struct Event
    {
        int frame;
        bool on;
        const Note* note;
    };
    std::vector<Event> events;
    for (const Note& n : score.notes) {
        events.push_back({frameAt(n.start), true, &n});
        events.push_back({frameAt(n.start + n.hold), false, &n});
    }
    // A note that ends where another one starts is released first.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });

    std::vector<float> left(frames), right(frames);
    int done = 0;
    auto renderTo = [&](int frame) {
        frame = std::min(frame, frames);
        if (frame > done)
            fluid_synth_write_float(synth, frame - done, left.data(), done, 1, right.data(), done, 1);
        done = std::max(done, frame);
    };
    for (const Event& e : events) {
        renderTo(e.frame);
        const int channel = channelOf[e.note->instrument];
        if (e.on)
            fluid_synth_noteon(synth, channel, e.note->key, e.note->velocity);
        else
            fluid_synth_noteoff(synth, channel, e.note->key);
    }
    renderTo(frames);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);

    std::vector<float> mix(std::size_t(frames) * kChannels);
    for (int i = 0; i < frames; ++i) {
        mix[2 * i] = left[i];
        mix[2 * i + 1] = right[i];
    }
    return mix;
}

// A two-pole band-pass filter (unity gain at its centre) whose centre can move
// from sample to sample.
class BandPass
{
public:
    double operator()(double x, double hz, double q)
    {
        const double w = 2 * std::numbers::pi * hz / kRate;
        const double alpha = std::sin(w) / (2 * q);
        const double y = (alpha * x - alpha * m_x2 + 2 * std::cos(w) * m_y1 - (1 - alpha) * m_y2) / (1 + alpha);
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// Noise through two band-pass filters whose pitch glides from one frequency
// to the other, swelling in and dying away: the rustle of a page. Its level is
// relative to the loudest note.
void addSwish(std::vector<float>& mix, const Swish& s, double notesPeak)
{
    constexpr double kQ = 1.5;
    const int first = frameAt(s.start);
    const int count = frameAt(s.duration);
    const int frames = int(mix.size() / kChannels);
    std::uint32_t seed = 0x2545F491u;
    auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 23) - 1.0;
    };
    BandPass stage1, stage2;
    std::vector<double> band(count);
    double bandPeak = 0;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / count;
        const double hz = s.fromHz * std::pow(s.toHz / s.fromHz, t);
        const double envelope = std::pow(std::sin(std::numbers::pi * std::pow(t, 0.6)), 2);
        band[i] = stage2(stage1(noise(), hz, kQ), hz, kQ) * envelope;
        bandPeak = std::max(bandPeak, std::abs(band[i]));
    }
    const double gain = bandPeak > 0 ? s.level * (notesPeak > 0 ? notesPeak : 1.0) / bandPeak : 0;
    for (int i = 0; i < count && first + i < frames; ++i) {
        mix[kChannels * (first + i)] += float(band[i] * gain);
        mix[kChannels * (first + i) + 1] += float(band[i] * gain);
    }
}

// Rounds off the highest overtones of mallet strikes and noise, which are
// shrill to a child's ears and on small speakers.
void soften(std::vector<float>& mix)
{
    constexpr double kCornerHz = 7000;
    const double a = 1 - std::exp(-2 * std::numbers::pi * kCornerHz / kRate);
    for (int c = 0; c < kChannels; ++c) {
        double y = 0;
        for (std::size_t i = c; i < mix.size(); i += kChannels) {
            y += a * (mix[i] - y);
            mix[i] = float(y);
        }
    }
}

void normalize(std::vector<float>& mix)
{
    float peak = 0;
    for (float v : mix)
        peak = std::max(peak, std::abs(v));
    if (peak <= 0)
        fail("the score is silent");
    const int frames = int(mix.size() / kChannels);
    const int fade = std::min(frames, frameAt(kFadeMs));
    for (int i = 0; i < frames; ++i) {
        const double toEnd = double(frames - 1 - i) / fade;
        const double tail = std::min(1.0, toEnd);
        for (int c = 0; c < kChannels; ++c)
            mix[kChannels * i + c] = float(mix[kChannels * i + c] * kPeak / peak * tail);
    }
}

void put16(std::ofstream& out, std::uint16_t v)
{
    const char bytes[2] = {char(v & 0xff), char(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v)
{
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}

void writeWav(const std::string& path, const std::vector<float>& mix)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        fail("cannot write " + path);
    const std::uint32_t dataBytes = std::uint32_t(mix.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, kChannels);
    put32(out, kRate);
    put32(out, kRate * kChannels * 2);
    put16(out, kChannels * 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float v : mix)
        put16(out, std::uint16_t(std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))));
    if (!out)
        fail("cannot write " + path);
}

}

int main(int argc, char** argv)
{
    if (argc != 3)
        fail("usage: soundgen SCORE OUT.wav");
    const Score score = readScore(argv[1]);
    const int frames = frameAt(score.length);
    std::vector<float> mix = renderNotes(score, frames);
    float notesPeak = 0;
    for (float v : mix)
        notesPeak = std::max(notesPeak, std::abs(v));
    for (const Swish& s : score.swishes)
        addSwish(mix, s, notesPeak);
    soften(mix);
    normalize(mix);
    writeWav(argv[2], mix);
    return 0;
}
