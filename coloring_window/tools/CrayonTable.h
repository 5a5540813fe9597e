#pragma once

#include <QImage>
#include <QRgb>
#include <array>

// One crayon of the column of wells, top (0) to bottom (10).
struct Crayon
{
    const char* name;
    QRgb color;
    QImage (*plain)();
    QImage (*highlighted)();
};

// Black is RGB(10,10,10), never pure black: pure black is the outline color,
// which a fill refuses, so a black area can be colored again.
extern const std::array<Crayon, 11> kCrayons;
