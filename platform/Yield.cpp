#include "Yield.h"

#include <QCoreApplication>
#include <QThread>

void YieldToFramework()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::usleep(2000);
}
