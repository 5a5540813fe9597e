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

#include "app/App.h"
#include "coloring_window/wColoringPages.h"
#include "tests/lib/ProgramState.h"
#include "platform/AudioLog.h"
#include "platform/SingleWindow.h"

#include <QApplication>
#include <QTest>

// Start-up as the program does it, on the built bundle, with the audio layer
// reporting what it is asked to play.
inline void startProgram()
{
    resetProgramState();
    useBuiltBundle();
    throwOnQuit();
    AudioLog::setEnabled(true);
    App::Event_Open();
    AudioLog::clear();
}

inline wColoringPages* openColoringWindow()
{
    wColoringPages& window = SingleWindow<wColoringPages>::Show();
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    return &window;
}

inline void closeAllWindows()
{
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Gives a window's content area `size`, as a window manager does when the
// child drags the window's corner; `steps` resize events on the way.
inline void resizeContent(Window* window, QSize size, int steps = 1)
{
    const QSize start = window->content()->size();
    const QSize extra = window->size() - window->content()->size();
    for (int i = 1; i <= steps; ++i) {
        const QSize step(start.width() + (size.width() - start.width()) * i / steps,
                         start.height() + (size.height() - start.height()) * i / steps);
        window->resize(step + extra);
        QCoreApplication::processEvents();
    }
}

// A press and release on the page canvas at `point`, as the child clicks.
inline void releaseOnCanvas(wColoringPages& window, QPoint point)
{
    window.Canvas1_MouseDown(point);
    window.Canvas1_MouseUp(point);
}

// A click on crayon well `index`.
inline void pickCrayon(wColoringPages& window, int index)
{
    window.cvColorWell_MouseDown(index, QPoint(30, 30));
    window.cvColorWell_MouseUp(index, QPoint(30, 30));
}

// Ends the size change as the settled size does: the resized step runs now.
inline void waitForResized(Window* window)
{
    window->settleResize();
}

// The page picture of page `n` as the program builds it, read straight from the bundle.
inline QImage pageFromBundle(int n)
{
    return QImage(builtResource(QStringLiteral("p%1.bmp").arg(n))).convertToFormat(QImage::Format_RGB32);
}
