#pragma once

#include "DistanceTransform.h"

// Connected components of the non-zero cells of a mask: each such cell gets
// the number of its component, counted from 0 in the order their first cells
// appear row by row; every other cell gets -1.
struct Components
{
    Grid<std::int32_t> label;
    int count = 0;
};

Components connectedComponents(const Grid<std::uint8_t>& mask, bool eightConnected);
