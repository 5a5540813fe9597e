#include "FloodFill.h"

#include <vector>

namespace {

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

} // namespace

bool FloodFill(QImage& picture, int x, int y, QRgb color)
{
    if (picture.depth() != 32 || x < 0 || y < 0 || x >= picture.width() || y >= picture.height())
        return false;

    const int width = picture.width();
    const int height = picture.height();
    const qsizetype stride = picture.bytesPerLine() / 4;
    auto* pixels = reinterpret_cast<quint32*>(picture.bits());
    const quint32 rgbMask = 0x00ffffff;
    const quint32 seed = pixels[y * stride + x] & rgbMask;
    const quint32 fill = 0xff000000u | (color & rgbMask);
    if (seed == (fill & rgbMask))
        return false;

    auto matches = [&](const quint32* row, int column) { return (row[column] & rgbMask) == seed; };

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
    int right = x;
    while (right + 1 < width && matches(seedRow, right + 1))
        ++right;
    for (int i = left; i <= right; ++i)
        seedRow[i] = fill;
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
            int runRight = column;
            while (runRight + 1 < width && matches(row, runRight + 1))
                ++runRight;
            for (int i = runLeft; i <= runRight; ++i)
                row[i] = fill;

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
