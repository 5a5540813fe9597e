/*
 * Builds Windows bitmap files in memory from a QImage. `encode` first converts the picture to
 * RGB32 and, for 8 bits or fewer, builds a palette from the picture's own colors. It then writes
 * the color table and any bit masks, and packs the pixel rows plainly or as run-length codes. Last
 * come the info header and the 14-byte file header, whose offsets depend on the sizes of
 * everything written before. `allFormats` lists the layouts to feed to `encode`. The private
 * helpers share one palette per call, so the pixel indexes always refer to the table that was
 * written.
 */
#pragma once

// Writes pictures as Windows bitmap files in every layout Qt's reader takes,
// for tests and for the seed files of the fuzz targets.

#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QList>
#include <QString>
#include <QtEndian>
#include <algorithm>

struct BitmapFormat
{
    enum Packing { Plain, BitFields, RunLength };

    QString name;
    // 12: the OS/2 header. 52 and 56: written as Qt 6.4 reads those sizes,
    // with the 16-bit fields of the 12-byte header and 4-byte colors.
    int headerBytes = 40;
    // Bits per pixel, written to the header's bit-count field; 8 or fewer means indexed pixels
    // with a color table of 2^bits entries.
    int bits = 24;
    // Chooses the compression field: 0 for Plain, 3 for BitFields, and for RunLength 1 at 8 bits
    // or 2 at 4 bits.
    Packing packing = Plain;
    // Stored as a negative height, with rows written top row first.
    bool topDown = false;

    // True for headers that get 16-bit width and height at bytes 4 and 6 and no compression field.
    // Only the 12-byte header also gets 3-byte color entries.
    bool coreFields() const { return headerBytes == 12 || headerBytes == 52 || headerBytes == 56; }
};

class BitmapEncoder
{
public:
    // Every layout Qt reads.
    static QList<BitmapFormat> allFormats()
    {
        // Brace lists fill the name, headerBytes and bits in order, leaving Plain and bottom-up as
        // the defaults; 27 formats in all.
        QList<BitmapFormat> formats;
        for (int bits : {1, 4, 8, 24})
            formats.append({QStringLiteral("12-byte header %1-bit").arg(bits), 12, bits});
        for (int bits : {1, 4, 8, 16, 24, 32})
            formats.append({QStringLiteral("40-byte header %1-bit").arg(bits), 40, bits});
        formats.append({QStringLiteral("40-byte header 24-bit top down"), 40, 24, BitmapFormat::Plain, true});
        formats.append({QStringLiteral("52-byte header 8-bit"), 52, 8});
        formats.append({QStringLiteral("56-byte header 24-bit"), 56, 24});
        formats.append({QStringLiteral("64-byte header 24-bit"), 64, 24});
        formats.append({QStringLiteral("108-byte header 8-bit"), 108, 8});
        formats.append({QStringLiteral("124-byte header 24-bit"), 124, 24});
        // Masks go after the header for 40 and 64 bytes, and into the header's own mask fields for
        // 108 and 124.
        for (int header : {40, 64, 108, 124}) {
            for (int bits : {16, 32})
                formats.append({QStringLiteral("%1-byte header %2-bit bit fields").arg(header).arg(bits), header, bits,
                                BitmapFormat::BitFields});
        }
        formats.append({QStringLiteral("RLE8"), 40, 8, BitmapFormat::RunLength});
        formats.append({QStringLiteral("RLE8 top down"), 40, 8, BitmapFormat::RunLength, true});
        formats.append({QStringLiteral("RLE4"), 40, 4, BitmapFormat::RunLength});
        return formats;
    }

    // `picture` in `format`. Colors are kept exactly when the format can hold
    // them: at most 2^bits distinct colors for a color table, channels of 0 or
    // 255 at 16 bits. With `rows` below the height, a run-length stream ends
    // with its end-of-bitmap mark after that many rows.
    static QByteArray encode(const QImage& picture, const BitmapFormat& format, int rows = -1)
    {
        // RGB32 gives pixel() one layout whatever the input format.
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        const int width = image.width();
        const int height = image.height();
        // A negative `rows` means every row; only the run-length path uses it.
        if (rows < 0)
            rows = height;
        // Exactly 2^bits entries, so the colors-used field and the table length always agree with
        // `bits`.
        const QList<QRgb> palette = format.bits <= 8 ? paletteOf(image, 1 << format.bits) : QList<QRgb>();

        QByteArray table;
        for (QRgb color : palette) {
            table.append(char(qBlue(color)));
            table.append(char(qGreen(color)));
            table.append(char(qRed(color)));
            // The 12-byte header has 3-byte entries; every other header, 52 and 56 included, gets
            // a fourth zero byte.
            if (format.headerBytes != 12)
                table.append('\0');
        }
        // Counted into `table`, so pixelsAt below skips the masks as it skips a color table.
        const bool masksAfterHeader = format.packing == BitmapFormat::BitFields && format.headerBytes < 108;
        if (masksAfterHeader)
            table += masks(format.bits);

        // Rows in file order: the bottom row first unless top down.
        QList<int> order;
        for (int i = 0; i < height; ++i)
            order.append(format.topDown ? i : height - 1 - i);

        QByteArray pixels;
        if (format.packing == BitmapFormat::RunLength) {
            for (int i = 0; i < rows; ++i) {
                pixels += runs(indexRow(image, order[i], palette), format.bits);
                // 00 00 ends a line and 00 01 ends the bitmap; when rows < height, the stream
                // stops after the mark without coding the rest.
                pixels += (i == height - 1 || i == rows - 1) ? QByteArray("\0\1", 2) : QByteArray("\0\0", 2);
            }
        } else {
            // Plain packing always writes every row and ignores `rows`.
            for (int y : order)
                pixels += plainRow(image, y, format, palette);
        }

        // Zero-filled, so every field not set below, such as the extra fields of 52- and 56-byte
        // headers, stays 0.
        QByteArray info(format.headerBytes, '\0');
        char* h = info.data();
        qToLittleEndian<quint32>(quint32(format.headerBytes), h);
        const qint32 storedHeight = format.topDown ? -height : height;
        if (format.coreFields()) {
            qToLittleEndian<qint16>(qint16(width), h + 4);
            qToLittleEndian<qint16>(qint16(storedHeight), h + 6);
            qToLittleEndian<quint16>(1, h + 8);
            qToLittleEndian<quint16>(quint16(format.bits), h + 10);
        } else {
            // The RLE code depends on the bit depth: 1 means RLE8 and 2 means RLE4.
            const quint32 compression = format.packing == BitmapFormat::BitFields ? 3
                : format.packing == BitmapFormat::RunLength ? (format.bits == 8 ? 1 : 2)
                                                             : 0;
            qToLittleEndian<qint32>(width, h + 4);
            qToLittleEndian<qint32>(storedHeight, h + 8);
            qToLittleEndian<quint16>(1, h + 12);
            qToLittleEndian<quint16>(quint16(format.bits), h + 14);
            qToLittleEndian<quint32>(compression, h + 16);
            // The size field holds the pixel data only, which for run-length data is the coded
            // length.
            qToLittleEndian<quint32>(quint32(pixels.size()), h + 20);
            qToLittleEndian<qint32>(2835, h + 24);
            qToLittleEndian<qint32>(2835, h + 28);
            // The colors-used field: 0 above 8 bits, otherwise 2^bits.
            qToLittleEndian<quint32>(quint32(palette.size()), h + 32);
            // Bytes 40 to 51 of the larger headers hold the red, green and blue masks.
            if (format.headerBytes >= 108 && format.packing == BitmapFormat::BitFields)
                info.replace(40, 12, masks(format.bits));
        }

        // Pixel offset = 14 + header + table; e.g. 40-byte 8-bit: 14 + 40 + 256 × 4 = 1078, and
        // 12-byte 1-bit: 14 + 12 + 2 × 3 = 32.
        const quint32 pixelsAt = quint32(14 + info.size() + table.size());
        QByteArray file("BM");
        file.resize(14);
        // The file-size field, followed by the 4 reserved bytes at 6 and the pixel offset at 10.
        qToLittleEndian<quint32>(pixelsAt + quint32(pixels.size()), file.data() + 2);
        qToLittleEndian<quint32>(0, file.data() + 6);
        qToLittleEndian<quint32>(pixelsAt, file.data() + 10);
        return file + info + table + pixels;
    }

    // Where the pixels of an encoded file begin.
    static int pixelsAt(const QByteArray& file) { return qFromLittleEndian<qint32>(file.constData() + 10); }

private:
    // Keeps the first `most` distinct colors in row-major order, so the color of the top-left
    // pixel is always index 0. Colors found after the table is full are matched later by indexRow.
    static QList<QRgb> paletteOf(const QImage& image, int most)
    {
        QList<QRgb> palette;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The alpha bits are forced to opaque so that colors differing only in alpha count
                // as one.
                const QRgb color = image.pixel(x, y) | 0xff000000u;
                if (!palette.contains(color) && palette.size() < most)
                    palette.append(color);
            }
        }
        // Padding with white keeps the table at full size, even for a one-color picture.
        while (palette.size() < most)
            palette.append(qRgb(255, 255, 255));
        return palette;
    }

    static QList<int> indexRow(const QImage& image, int y, const QList<QRgb>& palette)
    {
        QList<int> row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb color = image.pixel(x, y) | 0xff000000u;
            // A strict < keeps the lowest index on ties; a color in the table maps to its first
            // entry exactly.
            int best = 0;
            for (int i = 1; i < palette.size(); ++i) {
                if (distance(palette[i], color) < distance(palette[best], color))
                    best = i;
            }
            row.append(best);
        }
        return row;
    }

    static int distance(QRgb a, QRgb b)
    {
        // City-block distance over the three channels, with alpha ignored.
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }

    static QByteArray masks(int bits)
    {
        QByteArray bytes(12, '\0');
        // 16 bits are 5-6-5 (0xf800, 0x07e0, 0x001f), 32 bits are 8-8-8, written as three
        // little-endian 32-bit words.
        const quint32 red = bits == 16 ? 0xf800 : 0xff0000;
        const quint32 green = bits == 16 ? 0x07e0 : 0xff00;
        const quint32 blue = bits == 16 ? 0x001f : 0xff;
        qToLittleEndian<quint32>(red, bytes.data());
        qToLittleEndian<quint32>(green, bytes.data() + 4);
        qToLittleEndian<quint32>(blue, bytes.data() + 8);
        return bytes;
    }

    static QByteArray plainRow(const QImage& image, int y, const BitmapFormat& format, const QList<QRgb>& palette)
    {
        QByteArray row;
        if (format.bits <= 8) {
            const QList<int> indexes = indexRow(image, y, palette);
            // The first pixel goes in the highest bits; e.g. at 4 bits, indexes 3 then 10 make
            // 0x3A. A missing last pixel packs as 0.
            const int perByte = 8 / format.bits;
            for (int x = 0; x < indexes.size(); x += perByte) {
                int byte = 0;
                for (int i = 0; i < perByte; ++i) {
                    const int index = x + i < indexes.size() ? indexes[x + i] : 0;
                    byte |= index << (8 - format.bits * (i + 1));
                }
                row.append(char(byte));
            }
        } else {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb color = image.pixel(x, y);
                // Each channel keeps its top bits, and the value is stored low byte first.
                if (format.bits == 16) {
                    // 5-5-5 plain, 5-6-5 with the bit fields written here.
                    const quint16 value = format.packing == BitmapFormat::BitFields
                        ? quint16(((qRed(color) >> 3) << 11) | ((qGreen(color) >> 2) << 5) | (qBlue(color) >> 3))
                        : quint16(((qRed(color) >> 3) << 10) | ((qGreen(color) >> 3) << 5) | (qBlue(color) >> 3));
                    row.append(char(value & 0xff));
                    row.append(char(value >> 8));
                } else {
                    // Pixels are stored in blue, green, red order; 32-bit adds a zero fourth byte.
                    row.append(char(qBlue(color)));
                    row.append(char(qGreen(color)));
                    row.append(char(qRed(color)));
                    if (format.bits == 32)
                        row.append('\0');
                }
            }
        }
        // Rows are padded to 4 bytes; e.g. width 3 at 24 bits gives 9 bytes, padded to 12.
        while (row.size() % 4 != 0)
            row.append('\0');
        return row;
    }

    // One row as runs: repeated pixels as counted runs, stretches of three or
    // more differing pixels as absolute runs padded to whole 16-bit words.
    static QByteArray runs(const QList<int>& row, int bits)
    {
        QByteArray out;
        int x = 0;
        const int n = int(row.size());
        while (x < n) {
            int same = 1;
            // A count is one byte, so runs are capped at 255.
            while (x + same < n && same < 255 && row[x + same] == row[x])
                ++same;
            // Two or more equal pixels, or a tail under 3, become a counted run. At 4 bits the
            // index fills both nibbles, so every pixel of the run decodes to it.
            if (same >= 2 || n - x < 3) {
                out.append(char(same));
                out.append(char(bits == 8 ? row[x] : (row[x] << 4) | row[x]));
                x += same;
                continue;
            }
            int differing = 1;
            // A stretch stops before two equal neighbours so that they can start a counted run.
            while (x + differing < n && differing < 255
                   && !(x + differing + 1 < n && row[x + differing] == row[x + differing + 1]))
                ++differing;
            // Absolute counts of 1 and 2 would read as the escapes for end of bitmap and delta, so
            // short stretches go out one pixel at a time. E.g. [5,5,5,1,2,3,3] codes as 03 05, 01
            // 01, 01 02, 02 03.
            if (differing < 3) {
                out.append(char(1));
                out.append(char(bits == 8 ? row[x] : (row[x] << 4) | row[x]));
                x += 1;
                continue;
            }
            // 00 followed by a count of 3 or more starts an absolute run.
            out.append('\0');
            out.append(char(differing));
            QByteArray literal;
            if (bits == 8) {
                for (int i = 0; i < differing; ++i)
                    literal.append(char(row[x + i]));
            } else {
                for (int i = 0; i < differing; i += 2)
                    literal.append(char((row[x + i] << 4) | (i + 1 < differing ? row[x + i + 1] : 0)));
            }
            // Absolute data must end on a 16-bit boundary.
            if (literal.size() % 2 != 0)
                literal.append('\0');
            out += literal;
            x += differing;
        }
        return out;
    }
};
