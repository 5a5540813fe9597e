#pragma once

#include "coloring_window/pages/ProbeTable.h"

#include <QImage>
#include <QString>

#include <array>
#include <optional>

// Five probe points for a 3200 by 2400 page picture, in the order white,
// black, black, black, white: each near its own spot of the page, at least
// 8 and where possible 10 or more pixels inside its area or line, and the
// same for the same picture every time. Empty, with `why` set, when the page
// has no such points.
std::optional<std::array<ProbePoint, 5>> findProbePoints(const QImage& picture, QString* why);

// The source of the probe table for the given pages, in page order.
struct PageProbeRow
{
    int page;
    std::array<ProbePoint, 5> points;
};
QByteArray probeTableSource(const QList<PageProbeRow>& rows);
