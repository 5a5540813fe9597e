#pragma once

#include <QByteArrayView>
#include <optional>

// How a Windows bitmap file lays out its pixels, as Qt's bitmap reader sees
// it. Qt reads a bitmap cut short without complaint and leaves what is
// missing black, so a damaged page would show as a black block the child
// cannot color; the layout tells whether everything the header declares is
// in the file before the picture is decoded.
class BitmapLayout
{
public:
    // The layout Qt's reader finds in `file`: the 12-byte OS/2 header, the
    // 40-, 52-, 56-, 64-, 108- and 124-byte Windows and OS/2 headers,
    // uncompressed at 1, 4, 8, 16, 24 or 32 bits, with bit fields, or run-length
    // encoded at 4 or 8 bits. Nothing for a file Qt would refuse or a header
    // of another size, whose layout cannot be checked.
    static std::optional<BitmapLayout> read(QByteArrayView file);

    // The picture's size as Qt will make it; at most 16384 * 16384 pixels.
    qint64 width() const { return m_width; }
    qint64 height() const { return m_height; }

    // Whether `file` holds the color table or bit fields and every pixel row:
    // for uncompressed pixels all rows in full, for run-length encoded ones a
    // stream that reaches the last row before its end-of-bitmap mark and
    // does not stop short at the end of the file.
    bool isComplete(QByteArrayView file) const;

private:
    BitmapLayout() = default;
    bool runsReachLastRow(QByteArrayView file) const;

    qint64 m_width = 0;
    qint64 m_height = 0;
    int m_bitsPerPixel = 0;
    bool m_runLength = false;
    // Where the color table or bit fields end, where the pixels begin.
    qint64 m_tableEnd = 0;
    qint64 m_pixelsAt = 0;
};
