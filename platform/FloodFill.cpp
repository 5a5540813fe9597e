#include "FloodFill.h"

#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr quint32 kRgbMask = 0x00ffffff;

// A run of pixels on `row` that was filled; the rows above and below it are
// scanned for more of the area. Only the side towards `direction` is new; the
// other side is scanned only where the run reaches past its parent's ends.
struct Span
{
    int row;
    int left;
    int right;
    int direction;
};

// Recolors the pixels of `row` from `from` rightwards that have the seed's
// color, up to the first that has not or the edge, and returns the last one
// recolored. Wide areas spend nearly all of a fill here, so where the
// processor allows, whole blocks are tested and written at once; the pixel
// loop finishes what the blocks leave.
int fillRight(quint32* row, int from, int width, quint32 seed, quint32 fill)
{
    int x = from;
#if defined(__SSE2__)
    const __m128i rgbMask = _mm_set1_epi32(int(kRgbMask));
    const __m128i seeds = _mm_set1_epi32(int(seed));
    const __m128i fills = _mm_set1_epi32(int(fill));
    auto matching = [&](int at) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + at));
        return _mm_cmpeq_epi32(_mm_and_si128(pixels, rgbMask), seeds);
    };
    auto write = [&](int at) { _mm_storeu_si128(reinterpret_cast<__m128i*>(row + at), fills); };
    for (; x + 16 <= width; x += 16) {
        const __m128i all = _mm_and_si128(_mm_and_si128(matching(x), matching(x + 4)),
                                          _mm_and_si128(matching(x + 8), matching(x + 12)));
        if (_mm_movemask_epi8(all) != 0xffff)
            break;
        write(x);
        write(x + 4);
        write(x + 8);
        write(x + 12);
    }
    for (; x + 4 <= width; x += 4) {
        if (_mm_movemask_epi8(matching(x)) != 0xffff)
            break;
        write(x);
    }
#endif
    for (; x < width && (row[x] & kRgbMask) == seed; ++x)
        row[x] = fill;
    return x - 1;
}

} // namespace

bool FloodFill(QImage& picture, int x, int y, QRgb color, std::vector<FillRun>* runs)
{
    if (picture.depth() != 32 || x < 0 || y < 0 || x >= picture.width() || y >= picture.height())
        return false;

    const int width = picture.width();
    const int height = picture.height();
    const qsizetype stride = picture.bytesPerLine() / 4;
    auto* pixels = reinterpret_cast<quint32*>(picture.bits());
    const quint32 seed = pixels[y * stride + x] & kRgbMask;
    const quint32 fill = 0xff000000u | (color & kRgbMask);
    if (seed == (fill & kRgbMask))
        return false;

    auto matches = [&](const quint32* row, int column) { return (row[column] & kRgbMask) == seed; };

    std::vector<Span> stack;
    auto push = [&](int row, int left, int right, int direction) {
        const int next = row + direction;
        if (next >= 0 && next < height && left <= right)
            stack.push_back({row, left, right, direction});
    };

    // Fill the seed's own run, then scan both neighbours of it.
    quint32* seedRow = pixels + y * stride;
    int left = x;
    while (left > 0 && matches(seedRow, left - 1))
        --left;
    for (int i = left; i < x; ++i)
        seedRow[i] = fill;
    const int right = fillRight(seedRow, x, width, seed, fill);
    if (runs)
        runs->push_back({y, left, right});
    push(y, left, right, 1);
    push(y, left, right, -1);

    while (!stack.empty()) {
        const Span parent = stack.back();
        stack.pop_back();
        const int rowIndex = parent.row + parent.direction;
        quint32* row = pixels + rowIndex * stride;

        int column = parent.left;
        while (column <= parent.right) {
            if (!matches(row, column)) {
                ++column;
                continue;
            }
            // A run that starts inside the parent's range may reach beyond it.
            int runLeft = column;
            while (runLeft > 0 && matches(row, runLeft - 1))
                --runLeft;
            for (int i = runLeft; i < column; ++i)
                row[i] = fill;
            const int runRight = fillRight(row, column, width, seed, fill);
            if (runs)
                runs->push_back({rowIndex, runLeft, runRight});

            push(rowIndex, runLeft, runRight, parent.direction);
            // Where the run overhangs its parent, the row it came from has
            // unvisited pixels next to it.
            if (runLeft < parent.left - 1)
                push(rowIndex, runLeft, parent.left - 2, -parent.direction);
            if (runRight > parent.right + 1)
                push(rowIndex, parent.right + 2, runRight, -parent.direction);
            column = runRight + 2;
        }
    }
    return true;
}
