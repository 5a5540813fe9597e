// Thousands of random events from a child who clicks, types and drags
// everywhere: the program never crashes, never hangs, never shows a message,
// and keeps its state consistent after every event.
#include "MenusTestSupport.h"

#include "platform/Color.h"
#include "platform/MessageQuit.h"
#include "platform/Oval.h"

#include <QAction>
#include <QCheckBox>
#include <QSlider>
#include <random>
#include <stdexcept>

namespace {

// Each event is followed by processEvents() and a full state check.
constexpr int kEvents = 2500;

// A closed window can stay a top-level widget until it is deleted, so isClosed() and isVisible()
// keep it out of the choices.
QList<Window*> openWindows()
{
    QList<Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<Window*>(widget);
        if (window && !window->isClosed() && window->isVisible())
            windows.append(window);
    }
    return windows;
}

} // namespace

class RobustnessTest : public QObject
{
    Q_OBJECT

    std::mt19937 rng{20261212};

    // Returns a value from 0 to n-1; callers never pass 0. The fixed seed above makes every run
    // replay the same events, so a failure can be reproduced.
    int below(int n) { return int(rng() % unsigned(n)); }

    void clickSomewhere(Window* window)
    {
        // Example: width 500 gives x from -20 to 499+20, so some presses fall just outside the
        // content.
        const QPoint press(below(window->Width() + 40) - 20, below(window->Height() + 40) - 20);
        QWidget* target = window->content()->childAt(press);
        if (!target)
            target = window->content();
        const QPoint local = target->mapFrom(window->content(), press);
        // Most releases land where the press was, some far away.
        const QPoint release = below(4) == 0 ? local + QPoint(below(600) - 300, below(400) - 200) : local;
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, local);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, release);
    }

    void typeSomething()
    {
        static const QList<Qt::Key> keys = {Qt::Key_D, Qt::Key_L, Qt::Key_X, Qt::Key_1, Qt::Key_Space,
                                            Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Left, Qt::Key_Right};
        // Falls back to the first open window; with none open, nothing is typed. One key in three
        // carries Shift.
        QWidget* target = QApplication::activeWindow();
        if (!target && !openWindows().isEmpty())
            target = openWindows().first();
        if (target)
            QTest::keyClick(target, keys[below(int(keys.size()))], below(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
    }

    void chooseAMenuItem()
    {
        MenuBar1& menus = theMenus();
        // Updates the enabled states for the current front window first, so that only items the
        // user could pick are triggered.
        menus.update();
        const QList<QAction*> items = {menus.FileNew, menus.FileClose, menus.HelpAbout, menus.EditPreferences,
                                       menus.mHelpWith};
        QAction* item = items[below(int(items.size()))];
        if (item->isEnabled())
            item->trigger();
    }

    void checkState(int event)
    {
        const QString at = QString("after event %1").arg(event);
        // Two open windows of one class fail the test.
        QMap<QString, int> perClass;
        for (Window* window : openWindows())
            ++perClass[window->metaObject()->className()];
        for (auto it = perClass.cbegin(); it != perClass.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(at + ": two windows of " + it.key()));
        wColoringPages* w = SingleWindow<wColoringPages>::existing();
        if (!w)
            return;
        QVERIFY2(colorOf(w->ovlCurrentColor->FillColor()) == w->cSelectedColor, qPrintable(at));
        // Example: slider at 42 needs the label "Page 42 of 100" and iPageNumber 42.
        QVERIFY2(w->stPage->text() == QString("Page %1 of 100").arg(w->slidePageChange->value()), qPrintable(at));
        QVERIFY2(w->iPageNumber == w->slidePageChange->value(), qPrintable(at));
        QVERIFY2(w->q3.size() == QSize(3200, 2400) && w->q3.depth() == 32, qPrintable(at));
        QVERIFY2(!w->bReady1, qPrintable(at));
    }

private slots:
    void randomEvents()
    {
        // A message or quit inside the program throws here, unwinds play(), and becomes a failure
        // that carries its text.
        setQuitObserver([](const QString& text) { throw std::runtime_error(text.toStdString()); });
        try {
            play();
        } catch (const std::runtime_error& quit) {
            QFAIL(qPrintable(QString("the program quit with: ") + quit.what()));
        }
        setQuitObserver({});
    }

private:
    void play()
    {
        startProgram();
        // The timers run by themselves here, as in the program, so their
        // handlers meet everything else the child does.
        wColoringPages::setNoteTimerPeriod(std::chrono::milliseconds(100));
        Window::setResizeSettleTime(std::chrono::milliseconds(150));
        closeAllWindows();
        // Every run starts from the coloring window alone, with sound off.
        SingleWindow<wColoringPages>::Show();
        mGlobals::bSoundOn = false;
        for (int event = 0; event < kEvents; ++event) {
            // Split by share: 40 click, 12 type, 6 resize, 8 menu, 14 slider, 1 bevel, 5 caption
            // or oval, 3 sound, 11 activate or close. A branch whose window is missing falls to
            // the next: kind 10 with no windows types a key.
            const int kind = below(100);
            const QList<Window*> windows = openWindows();
            wColoringPages* w = SingleWindow<wColoringPages>::existing();
            if (kind < 40 && !windows.isEmpty()) {
                clickSomewhere(windows[below(int(windows.size()))]);
            } else if (kind < 52) {
                typeSomething();
            } else if (kind < 58 && w) {
                // Width 800 to 3399, height 600 to 2599.
                w->resize(QSize(800 + below(2600), 600 + below(2000)));
            } else if (kind < 66) {
                chooseAMenuItem();
            } else if (kind < 80 && w) {
                w->slidePageChange->setValue(1 + below(100));
            } else if (kind < 81 && w) {
                w->BevelButton1->click();
            } else if (kind < 86 && w) {
                click(below(2) ? static_cast<QWidget*>(w->StaticText1) : static_cast<QWidget*>(w->ovlCurrentColor));
            } else if (kind < 89) {
                // The sound switch; with sound on, RANDOM waits for its sound.
                if (wPreferences* preferences = SingleWindow<wPreferences>::existing())
                    preferences->CheckBox1->click();
                else
                    mGlobals::bSoundOn = !mGlobals::bSoundOn;
            } else if (!windows.isEmpty()) {
                Window* window = windows[below(int(windows.size()))];
                if (below(2))
                    window->activateWindow();
                else
                    window->close();
            }
            // Lets posted events and the short timers run before the state is checked.
            QCoreApplication::processEvents();
            checkState(event);
            // A failed QVERIFY2 returns only from checkState, so the loop stops here.
            if (QTest::currentTestFailed())
                return;
        }
    }
};

GLIMMERPAGE_APP_TEST_MAIN(RobustnessTest)
#include "tst_robustness.moc"
