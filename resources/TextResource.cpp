#include "TextResource.h"

#include "resources/Bundle.h"

#include <QDir>
#include <QFile>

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
            QFile file(QDir(folder).filePath(m_fileName));
            if (file.open(QIODevice::ReadOnly))
                m_text = QString::fromUtf8(file.readAll());
        }
    }
    return m_text;
}
