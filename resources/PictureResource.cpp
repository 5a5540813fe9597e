#include "PictureResource.h"

#include "resources/Bundle.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <cstdlib>

namespace {

// Qt reads a cut-off bitmap without complaint and leaves the missing rows
// black, which on a page would be a black block the child cannot color. An
// uncompressed bitmap whose pixel rows do not all fit in the file is refused.
bool rowsArePresent(QFile& file)
{
    const QByteArray head = file.peek(54);
    if (head.size() < 54 || !head.startsWith("BM"))
        return true; // not a bitmap header we know: the decoder judges it
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(head.constData() + at); };
    const auto i32 = [&](int at) { return qFromLittleEndian<qint32>(head.constData() + at); };
    const quint32 compression = u32(30);
    if (u32(14) < 40 || compression != 0)
        return true;
    const qint64 width = std::abs(qint64(i32(18)));
    const qint64 height = std::abs(qint64(i32(22)));
    const qint64 bits = qFromLittleEndian<quint16>(head.constData() + 28);
    const qint64 stride = (width * bits + 31) / 32 * 4;
    return qint64(u32(10)) + stride * height <= file.size();
}

} // namespace

PictureResource::PictureResource(QString fileName)
    : m_fileName(std::move(fileName))
{
}

QImage PictureResource::picture()
{
    if (m_picture.isNull()) {
        const QString folder = Bundle::resourcesFolder();
        QFile file(folder.isEmpty() ? QString() : QDir(folder).filePath(m_fileName));
        if (!folder.isEmpty() && file.open(QIODevice::ReadOnly) && rowsArePresent(file)) {
            QImageReader reader(&file);
            m_picture = reader.read();
        }
    }
    return m_picture;
}
