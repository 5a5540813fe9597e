#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QMenuBar;
class Window;

// Which menu items are on at one menu update, by item name.
struct MenuItems
{
    bool FileNew = false;
    bool FileClose = false;
    bool FilePrint = false;
    bool FileQuit = false;
    bool HelpAbout = false;
    bool EditPreferences = false;
    bool mHelpWith = false;

    bool operator==(const MenuItems&) const = default;
};

// The menu update: every item off, then the application's rule, then the
// rule of the window in front, then the items that window handles on, and
// Quit always on. `frontmost` is null when no window is in front.
MenuItems enabledMenuItems(Window* frontmost);

// The File and Help menus, one set of items for the whole run. Where menus
// belong to windows (Linux, Windows) every window carries a menu bar showing
// these items; on macOS they form the application's menu bar, which stays
// when no window is open. A command goes to the frontmost window's handler
// for its item, else to the application's.
class MenuBar1 : public QObject
{
    Q_OBJECT

public:
    MenuBar1();
    ~MenuBar1() override;

    QAction* FileNew = nullptr;
    QAction* FileClose = nullptr;
    QAction* FilePrint = nullptr;
    QAction* FileQuit = nullptr;
    QAction* HelpAbout = nullptr;
    QAction* EditPreferences = nullptr; // Help > Preferences...
    QAction* mHelpWith = nullptr;       // Help > Glimmerpage Help

    // Installs the application's handler for an item.
    void addHandler(const QString& itemName, std::function<bool()> handler);

    // Turns the items on and off for the window in front now.
    void update();

    // The open program window that is active, or null.
    static Window* frontmostWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* makeItem(const QString& name, const QString& caption, const QString& shortcut);
    void fillMenuBar(QMenuBar* bar);
    void installIn(Window& window);
    void run(const QString& itemName);

    std::map<QString, std::function<bool()>> m_handlers;
    std::unique_ptr<QMenuBar> m_applicationBar;
};

// Quit: every open window gets its close event, then the program ends.
void quitProgram();
