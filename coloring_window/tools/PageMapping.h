#pragma once

#include <QPoint>
#include <QSize>

// Maps a canvas point to the 3200 by 2400 page picture in the proportion the
// page is drawn: coordinate times the page size in 32-bit integers, divided
// as doubles by the canvas size, truncated.
QPoint mapToPage(QPoint canvasPoint, QSize canvasSize);

// The release lies inside the window-sized rectangle, both ends included.
bool insideWindowBounds(QPoint point, QSize windowSize);
