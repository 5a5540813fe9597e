// The menu bar: which items are on with each window in front, the menu bar of
// every window, shortcuts of items that are off, New and Close, and Quit.
#include "MenusTestSupport.h"

#include "coloring_window/pages/PagePicture.h"
#include "coloring_window/pages/PageTable.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSlider>

// Lets MenuItems travel through the QTest data table, so addColumn<MenuItems> and QFETCH can carry
// a whole set of on/off states in one cell.
Q_DECLARE_METATYPE(MenuItems)

char* toString(const MenuItems& items)
{
    // QCOMPARE picks this overload when two MenuItems differ, so a failure prints every item as on
    // or off, in the order the data rows use.
    const auto onOff = [](bool on) { return on ? "on" : "off"; };
    return QTest::toString(QStringLiteral("New %1, Close %2, Print %3, Quit %4, About %5, Preferences %6, Help %7")
                               .arg(onOff(items.FileNew), onOff(items.FileClose), onOff(items.FilePrint),
                                    onOff(items.FileQuit), onOff(items.HelpAbout), onOff(items.EditPreferences),
                                    onOff(items.mHelpWith)));
}

namespace {

// Reads the enabled state the menu bar's actions actually hold. The aggregate is filled by
// position, so the order must stay New, Close, Print, Quit, About, Preferences, Help.
MenuItems shownMenuItems()
{
    const MenuBar1& menus = theMenus();
    return MenuItems{menus.FileNew->isEnabled(),   menus.FileClose->isEnabled(),
                     menus.FilePrint->isEnabled(), menus.FileQuit->isEnabled(),
                     menus.HelpAbout->isEnabled(), menus.EditPreferences->isEnabled(),
                     menus.mHelpWith->isEnabled()};
}

// The menus of a menu bar as the user reads them: title, then each item with
// its shortcut.
QStringList menuText(const QMenuBar* bar)
{
    // One line per menu title, then one per item. An item with no shortcut still gets its tab, as
    // in "  About Glimmerpage\t".
    QStringList lines;
    for (const QAction* menuAction : bar->actions()) {
        lines << menuAction->text();
        for (const QAction* item : menuAction->menu()->actions())
            lines << QStringLiteral("  ") + item->text() + QLatin1Char('\t') + item->shortcut().toString();
    }
    return lines;
}

// Builds each page's uncolored picture once and keeps it for the rest of the run.
const QImage& uncoloredPage(int page)
{
    static std::map<int, QImage> pages;
    // operator[] inserts a null image for a page not seen before, and isNull then triggers the
    // build. References handed out stay valid, because std::map never moves its elements on
    // insertion.
    QImage& picture = pages[page];
    if (picture.isNull()) {
        bool found = false;
        picture = buildPagePicture(pageArt(pageFileName(page), &found));
    }
    return picture;
}

// A modal dialog that opens meanwhile is noted and closed.
class DialogGuard
{
public:
    // Polls every 20 ms. The timer only fires while something runs the event loop, such as a
    // dialog's exec() or processEvents(), which is exactly when a modal dialog could be up.
    DialogGuard()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // Every modal widget's class is recorded. Only a QDialog is rejected, which ends its
            // exec() so the test goes on.
            if (QWidget* modal = QApplication::activeModalWidget()) {
                m_seen << QString::fromLatin1(modal->metaObject()->className());
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
            }
        });
        m_timer.start();
    }
    QStringList seen() const { return m_seen; }

private:
    QTimer m_timer;
    QStringList m_seen;
};

} // namespace

class MenusTest : public QObject
{
    Q_OBJECT

private slots:
    // Clears the audio log before each row, so the counts of "aSound.wav" lines cover only that
    // row.
    void init()
    {
        AudioLog::setEnabled(true);
        AudioLog::clear();
    }
    void cleanupTestCase() { closeAllWindows(); }

    void enablingRules_data();
    void enablingRules();
    void disabledItemIgnoresShortcut_data();
    void disabledItemIgnoresShortcut();
    void newAndClose_data();
    void newAndClose();
    void quitClosesEveryWindow();
};

void MenusTest::enablingRules_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<MenuItems>("expected");

    // Order: New, Close, Print, Quit, About, Preferences, Help.
    const MenuItems others{true, false, false, true, true, true, true};
    // In the coloring window New is off and Close and Print are on. Every other case, including no
    // window at all, has the reverse.
    QTest::newRow("coloring window") << "wColoringPages" << MenuItems{false, true, true, true, true, true, true};
    QTest::newRow("help") << "wHelp" << others;
    QTest::newRow("about") << "wAbout" << others;
    QTest::newRow("preferences") << "wPreferences" << others;
    QTest::newRow("current color tip") << "wCurrentColorMsg" << others;
    QTest::newRow("darker tip") << "wDarkerMsg" << others;
    QTest::newRow("lighter tip") << "wLighterMsg" << others;
    // The "none" row leaves window null; the test then expects no frontmost window and skips the
    // per-window menu bar checks.
    QTest::newRow("no window") << "none" << others;
}

void MenusTest::enablingRules()
{
    QFETCH(QString, front);
    QFETCH(MenuItems, expected);

    startProgram();
    Window* window = showWindowOfClass(front);
    if (window)
        QVERIFY(QTest::qWaitForWindowActive(window));

    QCOMPARE(enabledMenuItems(window), expected);
    QCOMPARE(MenuBar1::frontmostWindow(), window);
    // The items themselves follow as soon as the window is in front.
    QCOMPARE(shownMenuItems(), expected);

    if (window) {
        const QStringList expectedMenus = {
            "&File",
            "  New\tCtrl+N",
            "  Close\tCtrl+W",
            "  Print\tCtrl+P",
            "  Quit\tCtrl+Q",
            "Help",
            "  About Glimmerpage\t",
            "  Preferences...\t",
            "  Glimmerpage Help\tCtrl+H",
        };
        QVERIFY(window->menuBar());
        QCOMPARE(menuText(window->menuBar()), expectedMenus);
        // Opening a menu shows the items as they are for this window.
        theMenus().FileNew->setEnabled(!expected.FileNew);
        QMenu* fileMenu = window->menuBar()->actions().first()->menu();
        emit fileMenu->aboutToShow();
        QCOMPARE(shownMenuItems(), expected);
    }
}

// Each key belongs to an item that enablingRules_data expects to be off with that window in front.
void MenusTest::disabledItemIgnoresShortcut_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<int>("key");

    QTest::newRow("New, coloring window in front") << "wColoringPages" << int(Qt::Key_N);
    QTest::newRow("Close, help in front") << "wHelp" << int(Qt::Key_W);
    QTest::newRow("Print, help in front") << "wHelp" << int(Qt::Key_P);
    QTest::newRow("Close, about in front") << "wAbout" << int(Qt::Key_W);
    QTest::newRow("Print, preferences in front") << "wPreferences" << int(Qt::Key_P);
    QTest::newRow("Close, darker tip in front") << "wDarkerMsg" << int(Qt::Key_W);
}

void MenusTest::disabledItemIgnoresShortcut()
{
    QFETCH(QString, front);
    QFETCH(int, key);

    // QPointer turns null if the window is deleted. Page 7 is a value that an unwanted New or
    // Close would not leave behind.
    QPointer<wColoringPages> coloring = &startProgram();
    coloring->slidePageChange->setValue(7);
    QPointer<Window> window = showWindowOfClass(front);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Cleared after the window opens, so only sounds caused by the key press are counted.
    AudioLog::clear();

    DialogGuard guard;
    typeShortcut(Qt::Key(key));
    // A command would have run inside the key press or from an event it posted.
    QCoreApplication::processEvents();
    // processEvents() does not run deleteLater requests; sending DeferredDelete events makes a
    // window closed by the shortcut actually go away, so the QPointer checks see it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(coloring && !coloring->isClosed());
    QVERIFY(window && !window->isClosed());
    QCOMPARE(coloring->iPageNumber, 7);
    QCOMPARE(guard.seen(), QStringList());
    QCOMPARE(AudioLog::lines().filter("aSound.wav"), QStringList()); // no new coloring window
}

void MenusTest::newAndClose_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("expectedPage");

    // New after the Close command reopens the page that was closed. A close box does not record
    // its page: row two ends on 12, not 37, and with only a close box New opens page 1.
    QTest::newRow("Close on 37, New") << QStringList{"page 37", "color", "close command", "new"} << 37;
    QTest::newRow("Close on 12, New, close box on 37, New")
        << QStringList{"page 12", "close command", "new", "page 37", "color", "close box", "new"} << 12;
    QTest::newRow("close box only: New opens page 1") << QStringList{"page 37", "close box", "new"} << 1;
    // With help in front New is on, so it replaces the open coloring window with a fresh one,
    // keeping page 55 but uncolored.
    QTest::newRow("New with help in front") << QStringList{"page 55", "color", "help", "new"} << 55;
}

// Close is Ctrl+W in the coloring window; New is Ctrl+N where a window is in
// front, else the menu item itself (macOS keeps the menu bar with no window).
void MenusTest::newAndClose()
{
    QFETCH(QStringList, steps);
    QFETCH(int, expectedPage);

    startProgram();
    for (const QString& step : steps) {
        // Looked up again at every step because an earlier step may have replaced or closed the
        // window. The "page" and "color" steps need one to be open.
        wColoringPages* coloring = SingleWindow<wColoringPages>::existing();
        if (step.startsWith("page ")) {
            // mid(5) skips the five characters of "page ".
            coloring->slidePageChange->setValue(step.mid(5).toInt());
        } else if (step == "color") {
            colorAt(*coloring, 0, pointInWhiteArea(*coloring));
            // Proves the page changed, so the final equality with the uncolored page shows that
            // New gave a clean page.
            QVERIFY(coloring->q3 != uncoloredPage(coloring->iPageNumber));
        } else if (step == "close command") {
            QVERIFY(QTest::qWaitForWindowActive(coloring));
            typeShortcut(Qt::Key_W);
            QVERIFY(!SingleWindow<wColoringPages>::existing());
            QVERIFY(!mGlobals::bColoringWinIsOpen);
        } else if (step == "close box") {
            coloring->close();
            QVERIFY(!mGlobals::bColoringWinIsOpen);
        } else if (step == "help") {
            QVERIFY(QTest::qWaitForWindowActive(&SingleWindow<wHelp>::Show()));
        } else if (step == "new") {
            AudioLog::clear();
            // With no active window a key event has no target, so the menu action is triggered
            // directly, after checking that it is on.
            if (QApplication::activeWindow())
                typeShortcut(Qt::Key_N);
            else {
                QVERIFY(theMenus().FileNew->isEnabled());
                theMenus().FileNew->trigger();
            }
            QVERIFY(SingleWindow<wColoringPages>::existing());
            QVERIFY(SingleWindow<wColoringPages>::existing() != coloring);
            QCOMPARE(AudioLog::lines().filter("aSound.wav").size(), 1); // a fresh window's chime
        }
        // Destroys windows closed in this step before the next step looks them up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    wColoringPages* coloring = SingleWindow<wColoringPages>::existing();
    QVERIFY(coloring);
    QCOMPARE(coloring->iPageNumber, expectedPage);
    QCOMPARE(coloring->slidePageChange->value(), expectedPage);
    QVERIFY(coloring->q3 == uncoloredPage(expectedPage));
    QVERIFY(QTest::qWaitForWindowActive(coloring));
    if (steps.contains("help"))
        QVERIFY(SingleWindow<wHelp>::existing());
}

void MenusTest::quitClosesEveryWindow()
{
    startProgram();
    const QList<QPointer<Window>> windows = {
        &SingleWindow<wColoringPages>::Show(), &SingleWindow<wHelp>::Show(),     &SingleWindow<wAbout>::Show(),
        &SingleWindow<wPreferences>::Show(),   &SingleWindow<wDarkerMsg>::Show(),
    };
    // Waits for the last window shown, so Ctrl+Q reaches an active window.
    QVERIFY(QTest::qWaitForWindowActive(windows.last()));

    typeShortcut(Qt::Key_Q);

    // A window may be deleted, leaving a null QPointer, or only closed; both count as gone.
    for (const QPointer<Window>& window : windows)
        QVERIFY(!window || window->isClosed());
    QVERIFY(!mGlobals::bColoringWinIsOpen);
}

GLIMMERPAGE_APP_TEST_MAIN(MenusTest)
#include "tst_menus.moc"
