#include "app/App.h"
#include "coloring_window/wColoringPages.h"
#include "platform/SingleWindow.h"

int main(int argc, char** argv)
{
    // The application object comes with its menu bar and menu handlers.
    App application(argc, argv);
    App::Event_Open();
    SingleWindow<wColoringPages>::get();
    return application.exec();
}
