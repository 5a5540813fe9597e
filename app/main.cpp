#include "app/App.h"

int main(int argc, char** argv)
{
    App application(argc, argv);
    application.Event_Open();
    return application.exec();
}
