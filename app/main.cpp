#include "app/App.h"
#include "coloring_window/wColoringPages.h"
#include "platform/SingleInstance.h"
#include "platform/SingleWindow.h"

#include <QDirIterator>
#include <QIcon>
#include <vector>

namespace {
// The icon in every size drawn for it; Qt picks the one each place needs.
QIcon programIcon()
{
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}
} // namespace

int main(int argc, char** argv)
{
    // On X11 the instance part of a window's class comes from "-name": with the
    // desktop entry's id there (the entry's StartupWMClass), the desktop knows
    // the windows as this program's. Wayland takes the desktop file name below.
    std::vector<char*> arguments(argv, argv + argc);
    char nameOption[] = "-name";
    char appId[] = GLIMMERPAGE_APP_ID;
    arguments.insert(arguments.begin() + (argc > 0 ? 1 : 0), {nameOption, appId});
    int argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    // The application object comes with its menu bar and menu handlers.
    App application(argumentCount, arguments.data());
    // A second start brings the running copy forward instead of opening a
    // second coloring book.
    SingleInstance instance(QStringLiteral(GLIMMERPAGE_APP_ID));
    if (instance.handedOver())
        return 0;
    QGuiApplication::setDesktopFileName(QStringLiteral(GLIMMERPAGE_APP_ID));
    QApplication::setWindowIcon(programIcon());
    App::Event_Open();
    SingleWindow<wColoringPages>::get();
    return application.exec();
}
