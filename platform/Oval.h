#pragma once

#include "platform/MouseReporting.h"

#include <QWidget>

// A filled circle or ellipse with a one-pixel border.
class Oval : public MouseReporting<QWidget>
{
public:
    explicit Oval(QWidget* parent);

    void setFillColor(QRgb color);
    QRgb FillColor() const { return m_fill; }
    void setBorderColor(QRgb color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb m_fill = qRgb(255, 255, 255);
    QRgb m_border = qRgb(0, 0, 0);
};
