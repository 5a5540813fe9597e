#include "PagePicture.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int kWidth = 3200;
constexpr int kHeight = 2400;

// Page art is kept as read, 1 bit per pixel; it is widened here eight pixels
// per byte through a table, several times faster than a painter.
void expandMono(const QImage& art, QImage& page)
{
    const QList<QRgb> table = art.colorTable();
    const quint32 zero = 0xff000000u | (table.size() > 0 ? table[0] : 0xff000000u);
    const quint32 one = 0xff000000u | (table.size() > 1 ? table[1] : 0xffffffffu);
    const bool msbFirst = art.format() == QImage::Format_Mono;

    std::array<std::array<quint32, 8>, 256> expand;
    for (int byte = 0; byte < 256; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            const int mask = msbFirst ? (0x80 >> bit) : (1 << bit);
            expand[size_t(byte)][size_t(bit)] = (byte & mask) ? one : zero;
        }
    }

    const int width = std::min(art.width(), kWidth);
    const int height = std::min(art.height(), kHeight);
    const int wholeBytes = width / 8;
    for (int y = 0; y < height; ++y) {
        const uchar* in = art.constScanLine(y);
        auto* out = reinterpret_cast<quint32*>(page.scanLine(y));
        for (int i = 0; i < wholeBytes; ++i)
            std::memcpy(out + i * 8, expand[in[i]].data(), sizeof(quint32) * 8);
        for (int x = wholeBytes * 8; x < width; ++x)
            out[x] = expand[in[x / 8]][size_t(x % 8)];
    }
}

} // namespace

QImage buildPagePicture(const QImage& art)
{
    QImage page(kWidth, kHeight, QImage::Format_RGB32);
    if (page.isNull())
        return page;
    const bool mono = art.format() == QImage::Format_Mono || art.format() == QImage::Format_MonoLSB;
    // Only what the art leaves uncovered needs the white of a new picture.
    if (!mono || art.width() < kWidth || art.height() < kHeight)
        page.fill(Qt::white);
    if (art.isNull())
        return page;
    if (mono) {
        expandMono(art, page);
    } else {
        QPainter painter(&page);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, art);
    }
    return page;
}
