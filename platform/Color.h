#pragma once

#include <QRgb>

// Colors are 24-bit RGB values: red in bits 16 to 23, green in 8 to 15, blue
// in 0 to 7, compared as whole values. Pictures keep an alpha byte that is
// left out here.
inline constexpr QRgb RGB(int red, int green, int blue)
{
    return (QRgb(red & 0xff) << 16) | (QRgb(green & 0xff) << 8) | QRgb(blue & 0xff);
}

inline constexpr QRgb colorOf(QRgb pixel)
{
    return pixel & 0x00ffffffu;
}
