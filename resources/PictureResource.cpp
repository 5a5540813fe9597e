#include "PictureResource.h"

#include "platform/RegularFile.h"
#include "resources/Bundle.h"
#include "resources/BitmapLayout.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

namespace {
// Headers, color table, bit fields and some slack before the pixels.
constexpr qint64 kRoomBeforePixels = 64 * 1024;
// Four bytes a pixel is the most of any layout: 32 bits uncompressed, and a
// run-length stream of one-pixel runs takes two bytes a pixel.
constexpr qint64 kMostBytesPerPixel = 4;
}

PictureResource::PictureResource(QString fileName, QSize largest)
    : m_fileName(std::move(fileName))
    , m_largest(largest)
{
}

namespace {
int& generation()
{
    static int current = 0;
    return current;
}
} // namespace

void PictureResource::forgetAll()
{
    ++generation();
}

QImage PictureResource::picture()
{
    if (m_generation != generation()) {
        m_generation = generation();
        m_picture = QImage();
    }
    if (m_picture.isNull()) {
        const QString folder = Bundle::resourcesFolder();
        if (!folder.isEmpty()) {
            const std::optional<QByteArray> file = RegularFile::read(QDir(folder).filePath(m_fileName), fileLimit(m_largest));
            if (file)
                m_picture = decode(*file, m_largest);
        }
    }
    return m_picture;
}

QImage PictureResource::decode(const QByteArray& file, QSize largest)
{
    const std::optional<BitmapLayout> layout = BitmapLayout::read(file);
    if (!layout || layout->width() > largest.width() || layout->height() > largest.height() || !layout->isComplete(file))
        return {};
    QBuffer buffer;
    buffer.setData(file);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    // The check above is only worth something if the reader saw the same layout.
    if (picture.size() != QSize(int(layout->width()), int(layout->height())))
        return {};
    return picture;
}

qint64 PictureResource::fileLimit(QSize largest)
{
    return kRoomBeforePixels + kMostBytesPerPixel * qint64(largest.width()) * qint64(largest.height());
}
