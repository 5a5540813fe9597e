#include "SystemVersion.h"

#include <QOperatingSystemVersion>
#include <algorithm>

std::optional<int> GestaltSystemVersion()
{
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    if (current.type() != QOperatingSystemVersion::MacOS)
        return std::nullopt;
    // Digits above 9 do not fit the 0xMMmu form; they saturate, which keeps
    // every newer system above every older one.
    const int major = current.majorVersion();
    const int minor = std::min(current.minorVersion(), 15);
    const int update = std::min(std::max(current.microVersion(), 0), 15);
    const int majorDigits = major >= 10 && major <= 99 ? ((major / 10) << 4) | (major % 10) : 0xff;
    return (majorDigits << 8) | (minor << 4) | update;
}
