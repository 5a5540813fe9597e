#include "fuzz/FuzzTargets.h"

#include "resources/BitmapLayout.h"
#include "resources/PictureResource.h"

#include <QBuffer>
#include <QImageReader>
#include <cstdlib>

namespace {

// A buffer that notes when its reader asks for bytes past the end.
class EndWatchingBuffer : public QBuffer
{
public:
    bool ranOut = false;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 got = QBuffer::readData(data, maxSize);
        if (got < maxSize)
            ranOut = true;
        return got;
    }
};

// Whether Qt's reader, left to itself, runs out of bytes in `file`.
bool qtRunsOut(const QByteArray& file)
{
    EndWatchingBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.read();
    return buffer.ranOut;
}

} // namespace

bool fuzzBitmapPicture(const uint8_t* data, size_t size)
{
    const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QSize page(3200, 2400);
    const QImage picture = PictureResource::decode(file, page);
    const std::optional<BitmapLayout> layout = BitmapLayout::read(file);
    const bool complete = layout && layout->isComplete(file);
    const bool fits = layout && layout->width() <= page.width() && layout->height() <= page.height();

    // A picture only from a complete file, never larger than asked.
    if (!picture.isNull() && (!complete || !fits || picture.width() > page.width() || picture.height() > page.height()))
        return false;
    // The check follows Qt's reader: in a file it finds complete, the reader
    // never runs out of bytes.
    if (complete && fits && qtRunsOut(file))
        return false;
    return true;
}

#ifdef GLIMMERPAGE_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzzBitmapPicture(data, size))
        std::abort();
    return 0;
}
#endif
