#pragma once

#include <QImage>

// A new 3200 by 2400, 32-bit page picture, white, with `art` drawn on it at
// (0, 0) at its own size: a larger art is cut off at the right and bottom.
QImage buildPagePicture(const QImage& art);
