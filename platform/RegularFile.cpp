#include "platform/RegularFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isSmallRegularFile(const struct stat& info, qint64 limit)
{
    return S_ISREG(info.st_mode) && info.st_size >= 0 && info.st_size <= limit;
}

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::optional<QByteArray> RegularFile::read(const QString& path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    // Nothing but a regular file is opened at all: opening a FIFO waits for
    // a writer, and opening a device may do anything.
    if (name.isEmpty() || ::stat(name.constData(), &info) != 0 || !isSmallRegularFile(info, limit))
        return std::nullopt;
    // Should the path have been replaced since, O_NONBLOCK still keeps a FIFO
    // from blocking the open, and the open descriptor is looked at again.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0 || ::fstat(file.fd(), &info) != 0 || !isSmallRegularFile(info, limit))
        return std::nullopt;

    QByteArray bytes(info.st_size, Qt::Uninitialized);
    qint64 total = 0;
    while (total < bytes.size()) {
        const ssize_t got = ::read(file.fd(), bytes.data() + total, size_t(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        total += got;
    }
    // A file still growing is not taken: its end is not known.
    char more;
    ssize_t beyond;
    do
        beyond = ::read(file.fd(), &more, 1);
    while (beyond < 0 && errno == EINTR);
    if (beyond != 0)
        return std::nullopt;
    bytes.truncate(total);
    return bytes;
}
