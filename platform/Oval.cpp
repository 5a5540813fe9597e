/*
 * Paints an antialiased ellipse filling the widget; each color setter stores its color and
 * schedules a repaint.
 */
#include "Oval.h"

#include <QPainter>

Oval::Oval(QWidget* parent)
    : MouseReporting<QWidget>(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Oval::setFillColor(QRgb color)
{
    // qRgb rebuilds the color with full alpha, so the fill is always opaque.
    m_fill = qRgb(qRed(color), qGreen(color), qBlue(color));
    update();
}

void Oval::setBorderColor(QRgb color)
{
    m_border = color;
    update();
}

void Oval::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(m_border), 1));
    painter.setBrush(QColor(m_fill));
    // The half-pixel inset keeps the one-pixel border wholly inside the widget.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
