/*
 * Holds the seven File and Help menu items for the whole run and keeps their enabled state and
 * their commands in step with the window in front. enabledMenuItems computes the on/off set from
 * the application's rule, the front window's rule and that window's handlers; update applies that
 * set to the shared actions. Each window gets the items through the menu hook, and an event filter
 * on it calls update when it shows, hides or changes activation. A triggered item goes through
 * run, which tries the front window's handler and then the application's.
 */
#include "MenuBar1.h"

#include "app/App.h"
#include "platform/Window.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace {

// Pairs an item name with its MenuItems flag, so a flag can be switched on from the name a
// window's handler is registered under.
struct ItemField
{
    const char* name;
    bool MenuItems::*on;
};

// The names must match the object names given in the constructor; an item left out here is never
// switched on by a window's handler.
constexpr ItemField kItemFields[] = {
    {"FileNew", &MenuItems::FileNew},
    {"FileClose", &MenuItems::FileClose},
    {"FilePrint", &MenuItems::FilePrint},
    {"FileQuit", &MenuItems::FileQuit},
    {"HelpAbout", &MenuItems::HelpAbout},
    {"EditPreferences", &MenuItems::EditPreferences},
    {"mHelpWith", &MenuItems::mHelpWith},
};

} // namespace

// The order matters: a window's handler switches its item on even if that window's rule turned it
// off, and Quit is forced on last. With no window in front, only New, Help, About, Preferences and
// Quit are on.
MenuItems enabledMenuItems(Window* frontmost)
{
    MenuItems items;
    App::Event_EnableMenuItems(items);
    if (frontmost) {
        frontmost->Event_EnableMenuItems(items);
        for (const ItemField& field : kItemFields) {
            if (frontmost->menuHandler(QLatin1String(field.name)))
                items.*field.on = true;
        }
    }
    items.FileQuit = true;
    return items;
}

void quitProgram()
{
    // Windows get their close events first, so each can react to closing before the event loop
    // stops.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

MenuBar1::MenuBar1()
{
    FileNew = makeItem(QStringLiteral("FileNew"), QStringLiteral("New"), QStringLiteral("Ctrl+N"));
    FileClose = makeItem(QStringLiteral("FileClose"), QStringLiteral("Close"), QStringLiteral("Ctrl+W"));
    FilePrint = makeItem(QStringLiteral("FilePrint"), QStringLiteral("Print"), QStringLiteral("Ctrl+P"));
    FileQuit = makeItem(QStringLiteral("FileQuit"), QStringLiteral("Quit"), QStringLiteral("Ctrl+Q"));
    HelpAbout = makeItem(QStringLiteral("HelpAbout"), QStringLiteral("About Glimmerpage"), QString());
    EditPreferences = makeItem(QStringLiteral("EditPreferences"), QStringLiteral("Preferences..."), QString());
    mHelpWith = makeItem(QStringLiteral("mHelpWith"), QStringLiteral("Glimmerpage Help"), QStringLiteral("Ctrl+H"));

    // On macOS these three move to the application menu.
    FileQuit->setMenuRole(QAction::QuitRole);
    HelpAbout->setMenuRole(QAction::AboutRole);
    EditPreferences->setMenuRole(QAction::PreferencesRole);

    // Quit is left out because it goes straight to quitProgram and never through a handler. The
    // name is copied into the lambda when the connection is made.
    for (QAction* item : {FileNew, FileClose, FilePrint, HelpAbout, EditPreferences, mHelpWith}) {
        const QString name = item->objectName();
        connect(item, &QAction::triggered, this, [this, name] { run(name); });
    }
    connect(FileQuit, &QAction::triggered, this, [] { quitProgram(); });

#ifdef Q_OS_MACOS
    // A menu bar with no parent serves as the application-wide bar on macOS, which is why it stays
    // when every window is closed.
    m_applicationBar = std::make_unique<QMenuBar>();
    fillMenuBar(m_applicationBar.get());
#endif
    // Every window gets the items through this hook; the destructor clears it, so no window
    // reaches a destroyed menu bar.
    Window::setMenuHook([this](Window& window) { installIn(window); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MenuBar1::update);
    update();
}

MenuBar1::~MenuBar1()
{
    Window::setMenuHook(nullptr);
}

QAction* MenuBar1::makeItem(const QString& name, const QString& caption, const QString& shortcut)
{
    auto* item = new QAction(caption, this);
    item->setObjectName(name);
    // An empty shortcut string gives an item with no shortcut.
    item->setShortcut(QKeySequence(shortcut, QKeySequence::PortableText));
    // NoRole stops Qt from moving items to the macOS application menu by guessing from their text;
    // only the three roles set in the constructor move.
    item->setMenuRole(QAction::NoRole);
    return item;
}

void MenuBar1::fillMenuBar(QMenuBar* bar)
{
    QMenu* fileMenu = bar->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("FileMenu"));
    fileMenu->addActions({FileNew, FileClose, FilePrint, FileQuit});
    QMenu* helpMenu = bar->addMenu(QStringLiteral("Help"));
    helpMenu->setObjectName(QStringLiteral("mHelp"));
    helpMenu->addActions({HelpAbout, EditPreferences, mHelpWith});
    // Refreshing just before a menu opens covers any change the window events missed.
    for (QMenu* menu : {fileMenu, helpMenu})
        connect(menu, &QMenu::aboutToShow, this, &MenuBar1::update);
}

void MenuBar1::installIn(Window& window)
{
#ifndef Q_OS_MACOS
    // Each window gets its own bar, but all bars show the same QAction objects, so one setEnabled
    // call changes every bar.
    auto* bar = new QMenuBar(&window);
    fillMenuBar(bar);
    window.setMenuBar(bar);
#endif
    // A window opening, closing or coming to the front changes what is on.
    window.installEventFilter(this);
}

bool MenuBar1::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        update();
        break;
    default:
        break;
    }
    // The event is passed on, never consumed; the filter only watches.
    return QObject::eventFilter(watched, event);
}

void MenuBar1::addHandler(const QString& itemName, std::function<bool()> handler)
{
    // A second handler for the same name replaces the first.
    m_handlers[itemName] = std::move(handler);
}

Window* MenuBar1::frontmostWindow()
{
    auto* window = qobject_cast<Window*>(QApplication::activeWindow());
    // A window that is active but already closed counts as no window.
    return window && !window->isClosed() ? window : nullptr;
}

void MenuBar1::update()
{
    const MenuItems items = enabledMenuItems(frontmostWindow());
    FileNew->setEnabled(items.FileNew);
    FileClose->setEnabled(items.FileClose);
    FilePrint->setEnabled(items.FilePrint);
    FileQuit->setEnabled(items.FileQuit);
    HelpAbout->setEnabled(items.HelpAbout);
    EditPreferences->setEnabled(items.EditPreferences);
    mHelpWith->setEnabled(items.mHelpWith);
}

void MenuBar1::run(const QString& itemName)
{
    Window* window = frontmostWindow();
    // A window handler that returns false, or no window handler at all, lets the application's
    // handler run. For example, New with a window in front that does not handle it reaches
    // App::_FileNew_Action. A name with no handler anywhere does nothing.
    const Window::MenuHandler handler = window ? window->menuHandler(itemName) : Window::MenuHandler();
    if (handler && handler())
        return;
    const auto found = m_handlers.find(itemName);
    if (found != m_handlers.end())
        found->second();
}
