#pragma once

#include <QString>
#include <functional>

// Shows `text` in a modal message box and, once it is closed, ends the
// program with exit code 0. Nothing of the program runs after it.
[[noreturn]] void MsgBoxAndQuit(const QString& text);

// Tests replace the box and the exit: the observer gets the text and must not
// return (it throws), so that nothing after the call runs there either.
using QuitObserver = std::function<void(const QString& text)>;
void setQuitObserver(QuitObserver observer);
