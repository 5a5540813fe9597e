#pragma once

#include <array>

// A pixel of a page whose color in the intact page file is known: code "w" for
// pure white, "b" for pure black.
struct ProbePoint
{
    int x;
    int y;
    const char* code;
};

// The five probe points of a page, in the order white, black, black, black,
// white; null for a page that has none.
const std::array<ProbePoint, 5>* probePointsForPage(int page);
