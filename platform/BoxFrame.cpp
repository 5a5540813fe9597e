/*
 * Draws a black outline and a graded shadow along the right and bottom of a window. It does so as
 * a child that ignores the mouse and is kept on top and sized to the window by an event filter on
 * Resize and Show. The window's mask removes the squares beside the shadow's ends.
 */
#include "BoxFrame.h"

#include <QEvent>
#include <QPainter>

namespace {

const QColor kLineColor(0, 0, 0);
// Darker near the box, lighter further out.
const QColor kShadowColors[BoxFrame::kShadowWidth] = {QColor(70, 70, 70), QColor(105, 105, 105),
                                                      QColor(145, 145, 145), QColor(185, 185, 185)};

} // namespace

BoxFrame::BoxFrame(QWidget* window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The margins keep the window's laid-out contents out of the shadow strip.
    window->setContentsMargins(0, 0, kShadowWidth, kShadowWidth);
    window->installEventFilter(this);
    followWindow();
}

void BoxFrame::followWindow()
{
    QWidget* window = parentWidget();
    setGeometry(window->rect());
    raise();
    const QRect whole = window->rect();
    QRegion shape(whole);
    // Cuts out the kShadowWidth square at the top right and at the bottom left, so the shadow
    // appears offset below and to the right of the box.
    shape -= QRect(whole.right() - kShadowWidth + 1, 0, kShadowWidth, kShadowWidth);
    shape -= QRect(0, whole.bottom() - kShadowWidth + 1, kShadowWidth, kShadowWidth);
    window->setMask(shape);
}

bool BoxFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        followWindow();
    return QWidget::eventFilter(watched, event);
}

void BoxFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect box(0, 0, width() - kShadowWidth, height() - kShadowWidth);
    for (int i = 0; i < kShadowWidth; ++i) {
        const QColor& color = kShadowColors[i];
        painter.fillRect(QRect(box.right() + 1 + i, kShadowWidth, 1, box.height()), color);
        // Each bottom row further out is one pixel shorter, so the bottom strip's right end steps
        // in row by row.
        painter.fillRect(QRect(kShadowWidth, box.bottom() + 1 + i, box.width() - i, 1), color);
    }
    painter.setPen(kLineColor);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}
