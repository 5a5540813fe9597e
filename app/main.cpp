#include "app/App.h"
#include "coloring_window/wColoringPages.h"
#include "platform/SingleWindow.h"

int main(int argc, char** argv)
{
    App application(argc, argv);
    application.Event_Open();
    SingleWindow<wColoringPages>::get();
    return application.exec();
}
