#include "MessageQuit.h"

#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace {
QuitObserver& observer()
{
    static QuitObserver instance;
    return instance;
}
} // namespace

void setQuitObserver(QuitObserver newObserver)
{
    observer() = std::move(newObserver);
}

void MsgBoxAndQuit(const QString& text)
{
    if (observer()) {
        observer()(text);
        std::abort(); // an observer that returns breaks the promise above
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    // Leave at once: windows, timers and sounds must not run another step,
    // and destructors of half-built state must not run either.
    std::fflush(nullptr);
    std::_Exit(0);
}
