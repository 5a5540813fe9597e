#pragma once

#include <vector>

// Plays one note offline through a synthesizer set up exactly like the one the
// note players share, for checking how their notes sound without an audio
// device. Returns interleaved stereo samples at noteSampleRate(), the note held
// for `milliseconds`; empty when no soundfont is installed.
std::vector<float> renderNote(int instrument, int note, int velocity, int milliseconds);
int noteSampleRate();
