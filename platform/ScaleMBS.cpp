#include "ScaleMBS.h"

#include <cstring>
#include <vector>

namespace {

// A stretch of target pixels that take consecutive source pixels.
struct Run
{
    int x;
    int length;
};

// Copies `count` pixels sixteen bytes at a time, the last block overlapping
// the one before it rather than falling back to single pixels.
void copyPixels(quint32* out, const quint32* in, int count)
{
    if (count < 4) {
        for (int i = 0; i < count; ++i)
            out[i] = in[i];
        return;
    }
    for (int i = 0; i + 4 < count; i += 4)
        std::memcpy(out + i, in + i, 16);
    std::memcpy(out + count - 4, in + count - 4, 16);
}

} // namespace

QImage ScaleMBS(const QImage& source, int width, int height)
{
    if (source.isNull() || width <= 0 || height <= 0)
        return {};
    const QImage src = source.depth() == 32 ? source : source.convertToFormat(QImage::Format_RGB32);
    QImage target(width, height, src.format());
    if (target.isNull())
        return {};

    const qint64 sw = src.width();
    const qint64 sh = src.height();
    std::vector<int> sourceX(width);
    for (int x = 0; x < width; ++x)
        sourceX[x] = int(x * sw / width);

    // Shrinking a little, as to a canvas just under the page's size, drops
    // one source pixel now and then: a row is then a few long runs, copied
    // whole. Otherwise pixels are picked one by one.
    std::vector<Run> runs;
    for (int x = 0; x < width;) {
        const int start = x;
        while (++x < width && sourceX[x] == sourceX[x - 1] + 1) {
        }
        runs.push_back({start, x - start});
    }
    constexpr std::size_t kShortestAverageRun = 8;
    const bool copyRuns = runs.size() * kShortestAverageRun <= std::size_t(width);

    int previousY = -1;
    const quint32* previousRow = nullptr;
    for (int y = 0; y < height; ++y) {
        const int sy = int(y * sh / height);
        auto* out = reinterpret_cast<quint32*>(target.scanLine(y));
        if (sy == previousY) {
            // Enlarging repeats rows: copy the one already made.
            std::memcpy(out, previousRow, size_t(width) * 4);
        } else {
            const auto* in = reinterpret_cast<const quint32*>(src.constScanLine(sy));
            if (copyRuns) {
                for (const Run& run : runs)
                    copyPixels(out + run.x, in + sourceX[run.x], run.length);
            } else {
                for (int x = 0; x < width; ++x)
                    out[x] = in[sourceX[x]];
            }
            previousY = sy;
        }
        previousRow = out;
    }
    return target;
}
