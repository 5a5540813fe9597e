#pragma once

#include "platform/MessageQuit.h"
#include "resources/Bundle.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The bundle the build made, with every resource file.
inline QString builtBundle()
{
    return QStringLiteral(GLIMMERPAGE_TEST_BUNDLE);
}

inline QString builtResource(const QString& fileName)
{
    return builtBundle() + QStringLiteral("/Contents/Resources/") + fileName;
}

inline void useBuiltBundle()
{
    Bundle::setExecutableFileForTests(builtBundle() + QStringLiteral("/Contents/MacOS/Glimmerpage"));
}

// Thrown where the program would show its message and end.
struct QuitCalled
{
    QString text;
};

inline void throwOnQuit()
{
    setQuitObserver([](const QString& text) { throw QuitCalled{text}; });
}

// A bundle of the test's own in a temporary folder:
// <folder>/<name>/Contents/{MacOS,Resources}.
class TempBundle
{
public:
    explicit TempBundle(const QString& name = QStringLiteral("Glimmerpage.app"))
    {
        m_bundle = m_dir.path() + QLatin1Char('/') + name;
        QDir().mkpath(m_bundle + QStringLiteral("/Contents/MacOS"));
        QDir().mkpath(resources());
    }

    QString bundle() const { return m_bundle; }
    QString resources() const { return m_bundle + QStringLiteral("/Contents/Resources"); }
    QString executable() const { return m_bundle + QStringLiteral("/Contents/MacOS/Glimmerpage"); }

    void copyFromBuild(const QString& fileName) const
    {
        QFile::copy(builtResource(fileName), resources() + QLatin1Char('/') + fileName);
    }

    void write(const QString& fileName, const QByteArray& bytes) const
    {
        QFile file(resources() + QLatin1Char('/') + fileName);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    void use() const { Bundle::setExecutableFileForTests(executable()); }

private:
    QTemporaryDir m_dir;
    QString m_bundle;
};
