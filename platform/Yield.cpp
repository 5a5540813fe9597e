/*
 * Handles pending non-input events, then sleeps for rest if it is positive.
 */
#include "Yield.h"

#include <QCoreApplication>
#include <QThread>

void YieldToFramework(std::chrono::milliseconds rest)
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (rest.count() > 0)
        QThread::msleep(static_cast<unsigned long>(rest.count()));
}
