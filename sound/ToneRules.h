#pragma once

// The rules that choose the next note; notes stay within 50 to 90.
inline constexpr int kLowestTone = 50;
inline constexpr int kHighestTone = 90;
inline constexpr int kDefaultInstrument = 9; // celesta

// The tone of each crayon well, red at the top to black at the bottom.
int crayonTone(int wellIndex);

// A click higher on the page than the last one (y < lastY) raises the tone a
// semitone, a lower one lowers it; the same height keeps it. Returns the new
// tone and moves lastY to y when the height changed.
int clickTone(int tone, int y, int& lastY);

// Climbs a semitone per call, from 90 back to 50; a tone below 50 becomes 50.
int stepTone(int tone);
