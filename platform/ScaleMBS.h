#pragma once

#include <QImage>

// A new picture of exactly `width` by `height` made from `source` by nearest
// neighbour: target pixel (x, y) takes source pixel (x * sw / width,
// y * sh / height), the same proportion a click is mapped back with. Each axis
// is scaled on its own. The result is 32 bits per pixel.
QImage ScaleMBS(const QImage& source, int width, int height);
