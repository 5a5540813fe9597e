#pragma once

#include "platform/MouseReporting.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

// A control that shows a backdrop picture and whatever its Paint handler draws
// over it. Takes no keyboard focus.
class Canvas : public MouseReporting<QWidget>
{
public:
    explicit Canvas(QWidget* parent);

    void setBackdrop(const QImage& picture);
    QImage Backdrop() const { return m_backdrop; }

    std::function<void(QPainter&)> Paint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_backdrop;
};
