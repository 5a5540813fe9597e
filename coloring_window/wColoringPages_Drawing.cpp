#include "wColoringPages.h"

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/ScaleMBS.h"
#include "resources/Resources.h"

#include <QPainter>
#include <cmath>

namespace {
// The canvas in device pixels, so that on a high-density screen the page is
// scaled once to the screen's own resolution and its lines stay crisp.
QSize deviceSize(const QWidget* widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    return QSize(int(std::lround(widget->width() * ratio)), int(std::lround(widget->height() * ratio)));
}
} // namespace

bool wColoringPages::scaledPageIsCurrent() const
{
    return !q.isNull() && q.size() == deviceSize(Canvas1) && q.cacheKey() != q3.cacheKey();
}

void wColoringPages::mRedraw(QPainter* g)
{
    // A page that cannot be loaded ends the program, so q3 always holds one
    // here; the check only keeps a window that is going away from drawing.
    if (q3.isNull())
        return;
    if (!g || !scaledPageIsCurrent()) {
        q = QImage();
        const QSize size = deviceSize(Canvas1);
        q = ScaleMBS(q3, size.width(), size.height());
        q.setDevicePixelRatio(Canvas1->devicePixelRatioF());
    }
    if (g)
        g->drawImage(QPoint(0, 0), q);
    else
        Canvas1->repaint(); // draws the fresh q through the paint handler
}

void wColoringPages::Canvas1_Paint(QPainter& g)
{
    mRedraw(&g);
}

void wColoringPages::mDrawBackground()
{
    // With the pattern missing the window keeps its plain background color.
    setBackdrop(ScaleMBS(backgroundpattern8bit(), Width(), Height()));
}

QRgb wColoringPages::canvasPixel(QPoint point, bool* onCanvas) const
{
    const qreal ratio = q.devicePixelRatio();
    const QPoint device(int(point.x() * ratio), int(point.y() * ratio));
    *onCanvas = point.x() >= 0 && point.y() >= 0 && point.x() < Canvas1->width() && point.y() < Canvas1->height()
        && q.valid(device);
    return *onCanvas ? colorOf(q.pixel(device)) : 0;
}
