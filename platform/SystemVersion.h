#pragma once

#include <optional>

// The operating system version as 0xMMmu (major, minor, update as hex digits:
// 0x1050 is Mac OS X 10.5.0), or nothing where it cannot be queried.
std::optional<int> GestaltSystemVersion();
