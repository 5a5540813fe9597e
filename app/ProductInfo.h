#pragma once

#include <QString>

// The product web page address, set when the build is configured. It ends the
// minimum-system message, is the link of the Help and About windows and the
// second footer line of a printed page.
inline QString productWebAddress()
{
    return QStringLiteral(GLIMMERPAGE_WEB_ADDRESS);
}
