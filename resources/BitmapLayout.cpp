#include "BitmapLayout.h"

#include <QtEndian>
#include <algorithm>
#include <climits>

namespace {

constexpr qint64 kFileHeaderBytes = 14;
constexpr qint64 kCoreHeaderBytes = 12;
constexpr qint64 kV4HeaderBytes = 108;
constexpr qint64 kMaskBytes = 12;
// Qt refuses a picture of more pixels than this.
constexpr quint64 kMostPixels = quint64(16384) * 16384;

constexpr quint32 kUncompressed = 0;
constexpr quint32 kRunLength8 = 1;
constexpr quint32 kRunLength4 = 2;
constexpr quint32 kBitFields = 3;

template<typename T>
T at(QByteArrayView file, qint64 offset)
{
    return qFromLittleEndian<T>(file.data() + offset);
}

bool compressionFits(quint32 compression, int bits)
{
    return compression == kUncompressed || (compression == kRunLength8 && bits == 8)
        || (compression == kRunLength4 && bits == 4) || (compression == kBitFields && (bits == 16 || bits == 32));
}

} // namespace

std::optional<BitmapLayout> BitmapLayout::read(QByteArrayView file)
{
    if (file.size() < kFileHeaderBytes + 4 || file[0] != 'B' || file[1] != 'M')
        return std::nullopt;
    const qint32 pixelOffset = at<qint32>(file, 10);
    const qint32 headerBytes = at<qint32>(file, 14);

    qint64 width = 0;
    qint64 height = 0;
    quint16 planes = 0;
    quint16 bits = 0;
    quint32 compression = kUncompressed;
    qint32 colorsUsed = 0;
    switch (headerBytes) {
    case 40:
    case 64:
    case 108:
    case 124:
        if (file.size() < kFileHeaderBytes + headerBytes)
            return std::nullopt;
        width = at<qint32>(file, 18);
        height = at<qint32>(file, 22);
        planes = at<quint16>(file, 26);
        bits = at<quint16>(file, 28);
        compression = at<quint32>(file, 30);
        colorsUsed = at<qint32>(file, 46);
        break;
    // Qt 6.4 takes the 52- and 56-byte headers for the 12-byte one, with
    // 16-bit sizes, and skips the rest.
    case 12:
    case 52:
    case 56:
        if (file.size() < kFileHeaderBytes + headerBytes)
            return std::nullopt;
        width = at<qint16>(file, 18);
        height = at<qint16>(file, 20);
        planes = at<quint16>(file, 22);
        bits = at<quint16>(file, 24);
        break;
    default:
        return std::nullopt;
    }

    const bool bitsKnown = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (!bitsKnown || planes != 1 || !compressionFits(compression, bits))
        return std::nullopt;
    if (height == INT_MIN || width <= 0 || height == 0)
        return std::nullopt;
    height = std::abs(height); // rows stored top first
    if (quint64(width) * quint64(height) > kMostPixels)
        return std::nullopt;

    BitmapLayout layout;
    layout.m_width = width;
    layout.m_height = height;
    layout.m_bitsPerPixel = bits;
    layout.m_runLength = compression == kRunLength8 || compression == kRunLength4;
    qint64 tableEnd = kFileHeaderBytes + headerBytes;
    if (compression == kBitFields && headerBytes < kV4HeaderBytes)
        tableEnd += kMaskBytes;
    if (bits <= 8) {
        const qint64 colors = colorsUsed != 0 ? colorsUsed : qint64(1) << bits;
        if (colors < 1 || colors > 256)
            return std::nullopt;
        tableEnd += colors * (headerBytes == kCoreHeaderBytes ? 3 : 4);
    }
    layout.m_tableEnd = tableEnd;
    // An offset into the headers is ignored: the pixels then follow the table.
    layout.m_pixelsAt = std::max<qint64>(pixelOffset, tableEnd);
    return layout;
}

bool BitmapLayout::isComplete(QByteArrayView file) const
{
    const quint64 size = quint64(file.size());
    // Qt also refuses a file that ends right after its color table.
    if (m_bitsPerPixel <= 8 ? size <= quint64(m_tableEnd) : size < quint64(m_tableEnd))
        return false;
    if (quint64(m_pixelsAt) > size)
        return false;
    if (m_runLength)
        return runsReachLastRow(file);

    // Each row is padded to a multiple of four bytes.
    const quint64 rowBytes = (quint64(m_width) * quint64(m_bitsPerPixel) + 31) / 32 * 4;
    quint64 pixelBytes = 0;
    if (__builtin_mul_overflow(rowBytes, quint64(m_height), &pixelBytes))
        return false;
    return pixelBytes <= size - quint64(m_pixelsAt);
}

// Follows the stream as Qt's decoder does, into a picture of one byte per
// pixel whose rows lie last first in memory: `y` counts rows in stream order,
// `p` is where the next pixel goes, and a run is cut where it would pass the
// end of the first row written, which decides how many bytes an absolute run
// takes from the stream.
bool BitmapLayout::runsReachLastRow(QByteArrayView file) const
{
    const bool fourBits = m_bitsPerPixel == 4;
    const qint64 size = file.size();
    const qint64 stride = (m_width + 3) / 4 * 4;
    const qint64 end = (m_height - 1) * stride + m_width;
    qint64 next = m_pixelsAt;
    qint64 x = 0;
    qint64 y = 0;
    qint64 p = (m_height - 1) * stride;
    const auto take = [&](quint8& byte) {
        if (next >= size)
            return false;
        byte = quint8(file[next++]);
        return true;
    };

    while (y < m_height) {
        quint8 count = 0;
        quint8 code = 0;
        // A stream that runs into the end of the file is cut short.
        if (!take(count) || !take(code))
            return false;
        if (count != 0) {
            const qint64 run = std::min<qint64>(count, end - p);
            x += run;
            p += run;
            continue;
        }
        if (code == 0) { // end of row
            x = 0;
            ++y;
            p = (m_height - y - 1) * stride;
        } else if (code == 1) { // end of bitmap
            return y == m_height - 1;
        } else if (code == 2) { // move right and down
            quint8 right = 0;
            quint8 down = 0;
            if (!take(right) || !take(down))
                return false;
            x = std::min(x + right, m_width - 1);
            y = std::min(y + down, m_height - 1);
            p = (m_height - y - 1) * stride + x;
        } else { // `code` pixels as they are, padded to whole 16-bit words
            const qint64 run = std::min<qint64>(code, end - p);
            const qint64 bytes = fourBits ? run / 2 + (run & 1) + ((((run & 3) + 1) & 2) ? 1 : 0) : run + (run & 1);
            if (bytes > size - next)
                return false;
            next += bytes;
            x += run;
            p += run;
        }
    }
    return true;
}
