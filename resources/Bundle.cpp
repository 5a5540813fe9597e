/*
 * Finds the running executable, or a path tests put in its place, and derives the resource folders
 * from where it sits; each folder function gives the cleaned path only when that folder exists,
 * otherwise an empty string.
 */
#include "Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& executableOverride()
{
    static QString path;
    return path;
}

QString existingFolder(const QString& path)
{
    return QFileInfo(path).isDir() ? QDir::cleanPath(path) : QString();
}
} // namespace

namespace Bundle {

QString executableFile()
{
    // An empty override counts as none, so setting an empty path goes back to the real executable.
    if (!executableOverride().isEmpty())
        return executableOverride();
    return QCoreApplication::applicationFilePath();
}

void setExecutableFileForTests(const QString& path)
{
    executableOverride() = path;
}

QString resourcesFolder()
{
    const QString executableFolder = QFileInfo(executableFile()).absolutePath();
    return existingFolder(executableFolder + QStringLiteral("/../Resources"));
}

QString textResourcesFolder()
{
    const QDir macOS = QFileInfo(executableFile()).absoluteDir();
    const QString contents = QFileInfo(macOS.absolutePath()).absolutePath();
    return existingFolder(contents + QStringLiteral("/Resources"));
}

} // namespace Bundle
