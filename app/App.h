#pragma once

#include <QApplication>
#include <optional>

// The single application object.
class App : public QApplication
{
public:
    App(int& argc, char** argv);
    ~App() override;

    // Gives every global its start value, refuses a too old system and loads
    // the sounds; ends the program with a message when that fails.
    static void Event_Open();
};

// Mac OS X 10.5.0 reads 0x1050 = 4176; anything below is refused. A version
// that could not be queried is no reason to refuse.
inline constexpr int kMinimumSystemVersion = 4176;
bool systemVersionRefused(std::optional<int> version);
QString minimumSystemMessage();
