#pragma once

#include <QWidget>

// The frame of a window without a title bar: a black line around the box and
// a drop shadow along its right and bottom edges, so that the window stands
// out from a white page under it. The shadow lies outside the box, which
// keeps the window's size; the line is drawn over the box's outermost pixels.
// Works without a compositing window manager: the shadow is opaque and the
// corners it leaves free are cut out of the window's shape.
class BoxFrame : public QWidget
{
public:
    static constexpr int kShadowWidth = 4;

    // Frames `window`, a top-level widget, for the rest of its life.
    explicit BoxFrame(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followWindow();
};
