/*
 * Keeps request lines in one shared list, only while logging is on; clear empties the list without
 * turning logging off.
 */
#include "platform/AudioLog.h"

namespace {
bool s_enabled = false;

QStringList& storedLines()
{
    static QStringList lines;
    return lines;
}
}

namespace AudioLog {

void setEnabled(bool enabled)
{
    s_enabled = enabled;
}

bool enabled()
{
    return s_enabled;
}

void record(const QString& line)
{
    if (s_enabled)
        storedLines().append(line);
}

QStringList lines()
{
    return storedLines();
}

void clear()
{
    storedLines().clear();
}

}
