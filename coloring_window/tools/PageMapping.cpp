/*
 * Converts canvas points to page picture points and tests a release point against the window's
 * size.
 */
#include "PageMapping.h"

#include <cstdint>

QPoint mapToPage(QPoint canvasPoint, QSize canvasSize)
{
    // For example, (400, 300) on an 800 by 600 canvas gives (1600, 1200).
    const std::int32_t x = canvasPoint.x() * 3200;
    const std::int32_t y = canvasPoint.y() * 2400;
    return QPoint(static_cast<int>(double(x) / double(canvasSize.width())),
                  static_cast<int>(double(y) / double(canvasSize.height())));
}

bool insideWindowBounds(QPoint point, QSize windowSize)
{
    return point.x() > -1 && point.x() < windowSize.width() + 1 && point.y() > -1
        && point.y() < windowSize.height() + 1;
}
