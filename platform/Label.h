#pragma once

#include "platform/MouseReporting.h"

#include <QLabel>

// A line of text that can answer clicks and hovering.
class Label : public MouseReporting<QLabel>
{
public:
    Label(const QString& text, QWidget* parent);

    void setBold(bool bold);
    void setTextColor(const QColor& color);
    // Font family and size in pixels (the design's text sizes are pixels).
    void setFontFace(const QString& family, int pixelSize);
};
