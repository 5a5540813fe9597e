/*
 * Sets up the application object and the commands that need no window, and gives the program-wide
 * globals their start values. The constructor names the program, creates the menu bar and hands it
 * the four application handlers, matched to menu items by name. Event_Open must run before any
 * window reads the globals, and it may end the program through the version check or a sound
 * loader. New either opens the coloring window at the remembered page or replaces an open one with
 * a fresh window at the page it showed.
 */
#include "App.h"

#include "app/MenuBar1.h"
#include "app/ProductInfo.h"
#include "app/mGlobals.h"
#include "coloring_window/wColoringPages.h"
#include "platform/AccessibleControlInterface.h"
#include "platform/MessageQuit.h"
#include "platform/SingleWindow.h"
#include "platform/SystemVersion.h"
#include "windows/wAbout.h"
#include "windows/wHelp.h"
#include "windows/wPreferences.h"

#include <QSlider>

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Glimmerpage"));
    setApplicationVersion(QStringLiteral(GLIMMERPAGE_VERSION));
#ifdef Q_OS_MACOS
    // The menu bar stays with no window open, so New can bring one back.
    setQuitOnLastWindowClosed(false);
#endif
    // Screen readers learn what the program's own controls are and do.
    AccessibleControlInterface::install();
    // The menu bar must exist before the handlers are added, because _ApplicationAddMenuHandlers
    // stores them in it.
    m_menuBar = std::make_unique<MenuBar1>();
    _ApplicationAddMenuHandlers();
}

App::~App() = default;

void App::_ApplicationAddMenuHandlers()
{
    // Each name must equal the object name MenuBar1 gives its item; run finds handlers by that
    // name, so a name that matches no item is never called.
    m_menuBar->addHandler(QStringLiteral("mHelpWith"), &App::_mHelpWith_Action);
    m_menuBar->addHandler(QStringLiteral("HelpAbout"), &App::_HelpAbout_Action);
    m_menuBar->addHandler(QStringLiteral("EditPreferences"), &App::_EditPreferences_Action);
    m_menuBar->addHandler(QStringLiteral("FileNew"), &App::_FileNew_Action);
}

void App::Event_EnableMenuItems(MenuItems& items)
{
    // Close and Print stay off here; only the front window's rule or its handlers turn them on.
    items.FileNew = true;
    items.mHelpWith = true;
    items.HelpAbout = true;
    items.EditPreferences = true;
}

bool App::_FileNew_Action()
{
    // When the coloring window is already open, New replaces it rather than only bringing it
    // forward.
    if (mGlobals::bColoringWinIsOpen) {
        mGlobals::mFileNewOptionA();
        return true;
    }
    // Setting the slider is what turns the page, so the window opens on the page remembered from
    // its last close, or page 1 after Event_Open.
    wColoringPages& window = SingleWindow<wColoringPages>::Show();
    window.slidePageChange->setValue(mGlobals::iRememberPageNumber);
    return true;
}

void mGlobals::mFileNewOptionA()
{
    // The page number is saved before closing, so the new window opens on the page the closed one
    // showed. With no window found, the last remembered page is used.
    if (wColoringPages* window = SingleWindow<wColoringPages>::existing()) {
        iRememberPageNumber = window->iPageNumber;
        window->close();
    }
    wColoringPages& window = SingleWindow<wColoringPages>::Show();
    window.slidePageChange->setValue(iRememberPageNumber);
}

bool App::_mHelpWith_Action()
{
    SingleWindow<wHelp>::Show();
    return true;
}

bool App::_HelpAbout_Action()
{
    SingleWindow<wAbout>::Show();
    return true;
}

bool App::_EditPreferences_Action()
{
    SingleWindow<wPreferences>::Show();
    return true;
}

bool systemVersionRefused(std::optional<int> version)
{
    // A reading of 4175 is refused and 4176 passes; an empty optional passes.
    return version && *version < kMinimumSystemVersion;
}

QString minimumSystemMessage()
{
    return QStringLiteral("This program requires Mac OS X 10.5 or higher.  "
                          "Find versions of this program for other or older systems at ")
        + productWebAddress();
}

void App::Event_Open()
{
    using namespace mGlobals;
    sTheFont = QStringLiteral("Arial");
    iTheFontSize = 12;
    // The check comes before the remaining globals and the sounds, so a refused system ends the
    // program before any sound file is loaded.
    if (systemVersionRefused(GestaltSystemVersion()))
        MsgBoxAndQuit(minimumSystemMessage());
    bColoringWinIsOpen = false;
    iRememberPageNumber = 1;
    bCurrColorWinOpen = false;
    bDarkerWinOpen = false;
    bLighterCWinOpen = false;
    bUseRandomTone = false;
    bStaticToneForColor = true;
    bSoundOn = true;
    bPrintOK = true;
    bPlay = false;
    bUseRandomInstrument = false;
    // This runs after bUseRandomInstrument is set, so the note rules see their start values.
    mRandomInstrument();
    bSpeechAvailable = true;
    // Each loader ends the program when its file fails, so a later loader runs only if the earlier
    // ones succeeded.
    mLoadChimeSound();
    mLoadStartProgSound();
    mLoadPageForwardSound();
    mLoadRandomSound();
    mLoadPageBackSound();
}
