#include "ScaleMBS.h"

#include <cstring>
#include <vector>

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
            for (int x = 0; x < width; ++x)
                out[x] = in[sourceX[x]];
            previousY = sy;
        }
        previousRow = out;
    }
    return target;
}
