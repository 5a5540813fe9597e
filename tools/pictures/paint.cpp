/*
 * Linear colour mixing and an in-place blur for 32-bit images. blur runs three rounds, each a
 * horizontal running-sum box pass followed by a vertical one; three box passes come close to a
 * Gaussian. Each pass first copies one line of 4-byte pixels, so that reads never see values the
 * pass has already written.
 */
#include "paint.h"

#include <algorithm>
#include <vector>

namespace pictures {

// Each of the four channels, alpha included, is interpolated in floating point; t is not clamped.
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

namespace {

// One running-sum box blur along rows (step 1) or columns (step = width) of 4-byte pixels.
void boxPass(uchar* bits, int count, int lines, qsizetype lineStep, qsizetype pixelStep, int radius)
{
    std::vector<uchar> copy(size_t(count) * 4);
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        uchar* start = bits + line * lineStep;
        for (int i = 0; i < count; ++i)
            std::copy_n(start + i * pixelStep, 4, copy.begin() + i * 4);
        for (int channel = 0; channel < 4; ++channel) {
            // Indices past either end repeat the edge pixel, so edges are not pulled toward zero.
            // With radius 4, the window at i = 0 counts the first pixel five times.
            auto at = [&](int i) { return int(copy[size_t(std::clamp(i, 0, count - 1)) * 4 + channel]); };
            int sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += at(i);
            for (int i = 0; i < count; ++i) {
                // Adding window/2 rounds to the nearest value: with radius 4 the window is 9, and
                // a sum of 100 gives (100 + 4) / 9 = 11.
                start[i * pixelStep + channel] = uchar((sum + window / 2) / window);
                // The window slides by one: the pixel entering is added and the pixel leaving is
                // dropped, so each pixel costs the same whatever the radius.
                sum += at(i + radius + 1) - at(i - radius);
            }
        }
    }
}

} // namespace

void blur(QImage& image, int radius)
{
    // Images that are not 32 bits deep are left untouched, because the passes step over exactly 4
    // bytes per pixel.
    if (radius < 1 || image.depth() != 32)
        return;
    // bytesPerLine includes any row padding, so stepping by it stays correct where width * 4 would
    // drift.
    const qsizetype bpl = image.bytesPerLine();
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image.bits(), image.width(), image.height(), bpl, 4, radius);
        // The same pass with the roles swapped: it runs down columns, so count is the height and
        // each step moves one line.
        boxPass(image.bits(), image.height(), image.width(), 4, bpl, radius);
    }
}

} // namespace pictures
