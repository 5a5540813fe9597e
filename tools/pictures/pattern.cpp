// The main window's backdrop: big soft hearts, stars and bubbles on pink.
// The window stretches it up to 3.6 times without keeping its shape, so there are
// no lines or small dots, only large shapes with blurred edges. The shapes are
// painted as one lightness field and mapped through a 256-entry pink palette.
#include "paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

namespace pictures {

namespace {

constexpr int kWidth = 895;
constexpr int kHeight = 685;
constexpr int kPlain = 128; // the field value of the window's own pink

const QColor kPink(0xFF, 0x6F, 0xCF);
const QColor kLightest = mix(kPink, Qt::white, 0.62);
const QColor kDeepest(214, 58, 164);

QVector<QRgb> pinkPalette()
{
    QVector<QRgb> palette(256);
    for (int v = 0; v < 256; ++v) {
        const QColor c = v < kPlain ? mix(kPink, kDeepest, qreal(kPlain - v) / kPlain)
                                    : mix(kPink, kLightest, qreal(v - kPlain) / (255 - kPlain));
        palette[v] = c.rgb();
    }
    return palette;
}

QPainterPath heart(qreal size)
{
    const qreal s = size / 2;
    QPainterPath p;
    p.moveTo(0, s * 0.95);
    p.cubicTo(-s * 0.35, s * 0.6, -s * 1.05, s * 0.15, -s * 1.0, -s * 0.35);
    p.cubicTo(-s * 0.95, -s * 0.95, -s * 0.2, -s * 1.05, 0, -s * 0.45);
    p.cubicTo(s * 0.2, -s * 1.05, s * 0.95, -s * 0.95, s * 1.0, -s * 0.35);
    p.cubicTo(s * 1.05, s * 0.15, s * 0.35, s * 0.6, 0, s * 0.95);
    return p;
}

// A plump five-pointed star with rounded points.
QPainterPath star(qreal size)
{
    QPainterPath p;
    const qreal outer = size / 2, inner = outer * 0.55;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = qDegreesToRadians(-90.0 + 36.0 * i);
        const QPointF pt(r * qCos(a), r * qSin(a));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

QColor level(int v)
{
    return QColor(v, v, v);
}

} // namespace

QImage backgroundPattern()
{
    QImage field(kWidth, kHeight, QImage::Format_RGB32);
    field.fill(level(kPlain));
    {
        QPainter p(&field);
        p.setRenderHint(QPainter::Antialiasing);

        // A gentle light from the top left, darkening a little towards the bottom.
        QLinearGradient sky(0, 0, kWidth * 0.3, kHeight);
        sky.setColorAt(0, level(kPlain + 14));
        sky.setColorAt(1, level(kPlain - 10));
        p.fillRect(field.rect(), sky);

        // Shapes on a loose staggered grid that runs past every edge, so even the
        // narrow margins left beside the page show parts of them.
        QRandomGenerator random(20240611);
        const qreal cellW = 150, cellH = 140;
        int kind = 0;
        for (int row = 0; row * cellH < kHeight + cellH; ++row) {
            for (int col = 0; col * cellW < kWidth + cellW; ++col) {
                const qreal x = col * cellW + (row % 2 ? cellW / 2 : 0) + random.bounded(-28, 28);
                const qreal y = row * cellH + random.bounded(-22, 22);
                const qreal size = 78 + random.bounded(0, 40);
                const qreal turn = random.bounded(-22, 22);
                p.save();
                p.translate(x, y);
                p.rotate(turn);
                p.setPen(Qt::NoPen);
                switch (kind++ % 3) {
                case 0:
                    p.setBrush(level(kPlain + 72));
                    p.drawPath(heart(size));
                    break;
                case 1:
                    p.setBrush(level(kPlain + 60));
                    p.drawPath(star(size * 1.15));
                    break;
                default:
                    p.setBrush(level(kPlain - 34));
                    p.drawEllipse(QPointF(0, 0), size * 0.36, size * 0.36);
                    p.setBrush(level(kPlain + 40));
                    p.drawEllipse(QPointF(-size * 0.1, -size * 0.1), size * 0.14, size * 0.14);
                    break;
                }
                p.restore();
            }
        }
    }
    blur(field, 4);

    QImage pattern(kWidth, kHeight, QImage::Format_Indexed8);
    pattern.setColorTable(pinkPalette());
    for (int y = 0; y < kHeight; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(field.constScanLine(y));
        uchar* out = pattern.scanLine(y);
        for (int x = 0; x < kWidth; ++x)
            out[x] = uchar(qRed(in[x]));
    }
    return pattern;
}

} // namespace pictures
