/*
 * Checks a freshly loaded page picture against the known colors of its probe points; when a check
 * fails, the page turn ends the program.
 */
#include "coloring_window/wColoringPages.h"

#include "coloring_window/pages/ProbeTable.h"
#include "platform/Color.h"

bool wColoringPages::mCheckPixel(int x, int y, const QString& code) const
{
    if (!q3.valid(x, y))
        return false;
    const QRgb color = colorOf(q3.pixel(x, y));
    if (code == QLatin1String("w"))
        return color == RGB(255, 255, 255);
    if (code == QLatin1String("b"))
        return color == RGB(0, 0, 0);
    // Any code other than "w" or "b" fails the check.
    return false;
}

bool wColoringPages::mVerify() const
{
    const auto* probes = probePointsForPage(iPageNumber);
    // A page with no probe points never passes.
    if (!probes)
        return false;
    for (const ProbePoint& probe : *probes) {
        if (!mCheckPixel(probe.x, probe.y, QString::fromLatin1(probe.code)))
            return false;
    }
    return true;
}
