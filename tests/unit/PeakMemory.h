#pragma once

#include <QByteArray>
#include <QFile>

// How far the resident memory of this process rose, at its highest, above
// its level when the object was made. Linux keeps the high-water mark in
// /proc/self/status; writing 5 to /proc/self/clear_refs starts it afresh.
class PeakMemory
{
public:
    PeakMemory()
    {
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        m_valid = reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
        reset.close();
        m_start = kilobytes("VmRSS:");
    }

    // False where the high-water mark cannot be reset.
    bool valid() const { return m_valid; }
    qint64 risenBytes() const { return (kilobytes("VmHWM:") - m_start) * 1024; }

private:
    static qint64 kilobytes(const char* field)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(field))
                return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
        }
        return 0;
    }

    bool m_valid = false;
    qint64 m_start = 0;
};
