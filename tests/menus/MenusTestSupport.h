#pragma once

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/mGlobals.h"
#include "coloring_window/wColoringPages.h"
#include "platform/AudioLog.h"
#include "platform/BevelButton.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/SingleWindow.h"
#include "resources/Bundle.h"
#include "tests/lib/ProgramState.h"
#include "windows/wAbout.h"
#include "windows/wCurrentColorMsg.h"
#include "windows/wDarkerMsg.h"
#include "windows/wHelp.h"
#include "windows/wLighterMsg.h"
#include "windows/wPreferences.h"

#include <QApplication>
#include <QDialog>
#include <QtTest>

// Runs the test object inside the program's own application object, with its
// menu bar and menu handlers, and the resources of the bundle the build made.
#define GLIMMERPAGE_APP_TEST_MAIN(TestObject)                                                            \
    int main(int argc, char** argv)                                                                      \
    {                                                                                                    \
        Bundle::setExecutableFileForTests(QStringLiteral(GLIMMERPAGE_TEST_BUNDLE "/Contents/MacOS/Glimmerpage")); \
        App application(argc, argv);                                                                     \
        TestObject test;                                                                                 \
        return QTest::qExec(&test, argc, argv);                                                          \
    }

inline App& theApp()
{
    return *static_cast<App*>(QCoreApplication::instance());
}

inline MenuBar1& theMenus()
{
    return theApp().MenuBar();
}

// Closes every window and lets Qt delete them.
inline void closeAllWindows()
{
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// What the program does at start-up: start values, sounds, the coloring
// window in front on page 1. Waits until it is in front, as its coming to the
// front closes the tip windows.
inline wColoringPages& startProgram()
{
    closeAllWindows();
    resetProgramState();
    App::Event_Open();
    wColoringPages& window = SingleWindow<wColoringPages>::Show();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("The coloring window did not come to the front");
    return window;
}

// The window of that class, shown and in front; null for "none", which
// closes every window instead.
inline Window* showWindowOfClass(const QString& name)
{
    if (name == QLatin1String("wColoringPages"))
        return &SingleWindow<wColoringPages>::Show();
    if (name == QLatin1String("wHelp"))
        return &SingleWindow<wHelp>::Show();
    if (name == QLatin1String("wAbout"))
        return &SingleWindow<wAbout>::Show();
    if (name == QLatin1String("wPreferences"))
        return &SingleWindow<wPreferences>::Show();
    if (name == QLatin1String("wCurrentColorMsg"))
        return &SingleWindow<wCurrentColorMsg>::Show();
    if (name == QLatin1String("wDarkerMsg"))
        return &SingleWindow<wDarkerMsg>::Show();
    if (name == QLatin1String("wLighterMsg"))
        return &SingleWindow<wLighterMsg>::Show();
    closeAllWindows();
    return nullptr;
}

// Presses the key with Ctrl (Command on macOS) in the window in front, as
// the user types a menu shortcut.
inline void typeShortcut(Qt::Key key)
{
    QWidget* front = QApplication::activeWindow();
    QVERIFY(front);
    QTest::keyClick(front, key, Qt::ControlModifier);
}

// A press on `control` and its release at `release`, in the control's own
// coordinates, which may lie outside it.
inline void pressAndRelease(QWidget* control, QPoint release)
{
    const QPoint inside = control->rect().center();
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, release);
}

inline void click(QWidget* control)
{
    pressAndRelease(control, control->rect().center());
}

// A canvas point of the coloring window inside a white area big enough that
// a fill there is plainly seen, scanning from the middle of the page.
inline QPoint pointInWhiteArea(const wColoringPages& window)
{
    const QSize canvas = window.Canvas1->size();
    const QImage& page = window.q3;
    const int sx = page.width() / canvas.width(), sy = page.height() / canvas.height();
    for (int y = canvas.height() / 2; y < canvas.height() - 20; y += 7) {
        for (int x = 20; x < canvas.width() - 20; x += 7) {
            bool white = true;
            for (int dy = -60; white && dy <= 60; dy += 4) {
                for (int dx = -60; white && dx <= 60; dx += 4)
                    white = (page.pixel(x * sx + dx, y * sy + dy) & 0xFFFFFF) == 0xFFFFFF;
            }
            if (white)
                return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

// Picks crayon `well` and clicks the page at `point`.
inline void colorAt(wColoringPages& window, int well, QPoint point)
{
    click(window.cvColorWell[size_t(well)]);
    pressAndRelease(window.Canvas1, point);
}
