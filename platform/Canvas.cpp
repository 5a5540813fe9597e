/*
 * Paints the stored backdrop at the top-left corner, then whatever the Paint handler draws over
 * it.
 */
#include "Canvas.h"

Canvas::Canvas(QWidget* parent)
    : MouseReporting<QWidget>(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(const QImage& picture)
{
    m_backdrop = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A null backdrop is skipped, leaving only the handler's drawing.
    if (!m_backdrop.isNull())
        painter.drawImage(0, 0, m_backdrop);
    if (Paint)
        Paint(painter);
}
