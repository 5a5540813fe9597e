#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <optional>

// Sets a build tool up to draw with Qt's offscreen platform. Starting Qt looks
// for the user's runtime folder and warns on every run when there is none (a
// build from a plain shell, CI, sudo): such a run gets a private one, removed
// when the tool ends. Make one before the QGuiApplication.
class OffscreenRuntime
{
public:
    OffscreenRuntime()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return;
        m_folder.emplace(); // made readable by its owner only, as a runtime folder must be
        if (m_folder->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder->path()));
    }

private:
    std::optional<QTemporaryDir> m_folder;
};
