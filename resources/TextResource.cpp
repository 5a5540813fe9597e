/*
 * Reads one help text as UTF-8, at most kFileLimit bytes, from the text resources folder and keeps
 * it; a shared generation counter lets forgetAll make every instance read again.
 */
#include "TextResource.h"

#include "platform/RegularFile.h"
#include "resources/Bundle.h"

#include <QDir>

TextResource::TextResource(QString fileName)
    : m_fileName(std::move(fileName))
{
}

namespace {
int& generation()
{
    static int current = 0;
    return current;
}
} // namespace

void TextResource::forgetAll()
{
    ++generation();
}

QString TextResource::text()
{
    if (m_generation != generation()) {
        m_generation = generation();
        m_loaded = false;
        m_text.clear();
    }
    if (!m_loaded) {
        // Marked as loaded before the read, so a missing or failed file stays empty until
        // forgetAll.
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
