#include "TextResource.h"

#include "platform/RegularFile.h"
#include "resources/Bundle.h"

#include <QDir>

TextResource::TextResource(QString fileName)
    : m_fileName(std::move(fileName))
{
}

QString TextResource::text()
{
    if (!m_loaded) {
        m_loaded = true;
        const QString folder = Bundle::textResourcesFolder();
        if (!folder.isEmpty()) {
            const std::optional<QByteArray> file = RegularFile::read(QDir(folder).filePath(m_fileName), kFileLimit);
            if (file)
                m_text = QString::fromUtf8(*file);
        }
    }
    return m_text;
}
