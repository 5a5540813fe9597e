#pragma once

#include <QApplication>
#include <memory>
#include <optional>

class MenuBar1;
struct MenuItems;

// The single application object. It carries the menu bar and the commands
// that need no window: New, Help, About and Preferences.
class App : public QApplication
{
public:
    // Creates the menu bar and installs the application's menu handlers.
    App(int& argc, char** argv);
    ~App() override;

    MenuBar1& MenuBar() { return *m_menuBar; }

    // Gives every global its start value, refuses a too old system and loads
    // the sounds; ends the program with a message when that fails.
    static void Event_Open();

    // The application's rule for the menu items.
    static void Event_EnableMenuItems(MenuItems& items);

    static bool _FileNew_Action();
    static bool _mHelpWith_Action();
    static bool _HelpAbout_Action();
    static bool _EditPreferences_Action();

private:
    void _ApplicationAddMenuHandlers();

    std::unique_ptr<MenuBar1> m_menuBar;
};

// Mac OS X 10.5.0 reads 0x1050 = 4176; anything below is refused. A version
// that could not be queried is no reason to refuse.
inline constexpr int kMinimumSystemVersion = 4176;
bool systemVersionRefused(std::optional<int> version);
QString minimumSystemMessage();
