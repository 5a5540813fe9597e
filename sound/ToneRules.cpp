/*
 * Rules that map crayon wells, clicks and steps to tones within 50 to 90.
 */
#include "ToneRules.h"

#include <algorithm>
#include <array>

int crayonTone(int wellIndex)
{
    static constexpr std::array<int, 11> kTones = {88, 84, 80, 76, 72, 68, 64, 60, 56, 52, 50};
    // at() throws std::out_of_range for an index outside 0 to 10.
    return kTones.at(size_t(wellIndex));
}

int clickTone(int tone, int y, int& lastY)
{
    if (y < lastY) {
        tone = std::min(tone + 1, kHighestTone);
        lastY = y;
    } else if (y > lastY) {
        tone = std::max(tone - 1, kLowestTone);
        lastY = y;
    }
    return tone;
}

int stepTone(int tone)
{
    // 90 steps to 91, which the next check turns into 50.
    if (tone >= kLowestTone && tone <= kHighestTone)
        ++tone;
    if (tone < kLowestTone || tone > kHighestTone)
        tone = kLowestTone;
    return tone;
}
