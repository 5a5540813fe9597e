#pragma once

#include "platform/FillRun.h"

#include <QImage>
#include <QRgb>
#include <vector>

// Recolors in place the area of `picture` that holds exactly the color of the
// seed pixel (x, y) and is joined to it through pixel edges (4-connected).
// Works on 32-bit pictures, a span of a row at a time. Returns whether any
// pixel changed: nothing changes for a seed outside the picture or one that
// already has `color`. With `runs`, the runs of pixels recolored are added
// to it, each pixel in exactly one run, all of them having had the seed's color.
bool FloodFill(QImage& picture, int x, int y, QRgb color, std::vector<FillRun>* runs = nullptr);
