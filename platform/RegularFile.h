#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reads a file of the resources folder without trusting what lies at its
// path: anyone can put a FIFO, a device or a huge file there.
class RegularFile
{
public:
    // The whole content of the regular file at `path` (a link to one is
    // followed) when it holds at most `limit` bytes. Nothing when the path is
    // missing, names a FIFO, socket, device or folder, cannot be read, holds
    // more than `limit` bytes or grows while it is read. Never waits on what it
    // opens and never holds more than `limit` bytes.
    static std::optional<QByteArray> read(const QString& path, qint64 limit);
};
