#pragma once

// Pixels x = left..right (both included) of one row that a flood fill
// recolored.
struct FillRun
{
    int row;
    int left;
    int right;
};
