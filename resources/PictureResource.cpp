#include "PictureResource.h"

#include "resources/Bundle.h"

#include <QDir>
#include <QImageReader>

PictureResource::PictureResource(QString fileName)
    : m_fileName(std::move(fileName))
{
}

QImage PictureResource::picture()
{
    if (m_picture.isNull()) {
        const QString folder = Bundle::resourcesFolder();
        if (!folder.isEmpty()) {
            QImageReader reader(QDir(folder).filePath(m_fileName));
            m_picture = reader.read();
        }
    }
    return m_picture;
}
