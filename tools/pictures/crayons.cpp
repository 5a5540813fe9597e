// The crayon wells: a wax crayon lying diagonally in its own little tray.
// Drawn four times larger and scaled down, so the thin wrapper stripes stay soft.
#include "paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace pictures {

namespace {

constexpr int kWell = 60;
constexpr int kSuper = 4;

qreal luminance(const QColor& c)
{
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
}

// Darker with a little warm brown in it, so a dark yellow stays golden, not olive.
QColor darker(const QColor& c, qreal factor)
{
    const QColor scaled = QColor::fromRgbF(c.redF() * factor, c.greenF() * factor, c.blueF() * factor);
    return mix(scaled, QColor(110, 60, 10), 0.22 * (1 - factor));
}

struct Tones {
    QColor body;    // the crayon's own color, kept exact over most of the crayon
    QColor light;   // the shine along the top of the round crayon
    QColor shade;   // the underside
    QColor outline; // keeps a white or yellow crayon visible on a pale tray
    QColor stripe;  // the lines printed on the paper wrapper
};

Tones tonesFor(const QColor& body)
{
    const bool dark = luminance(body) < 70;
    Tones t;
    t.body = body;
    t.light = dark ? mix(body, Qt::white, 0.45) : mix(body, Qt::white, 0.6);
    t.shade = dark ? mix(body, Qt::white, 0.12) : darker(body, 0.72);
    t.outline = dark ? QColor(0, 0, 0) : darker(body, 0.5);
    t.stripe = dark ? mix(body, Qt::white, 0.55) : darker(body, 0.55);
    return t;
}

// The round look across the crayon: shine above, exact color in the middle, shade below.
QLinearGradient roundAcross(const QColor& shine, const QColor& middle, const QColor& shade,
                            qreal halfWidth)
{
    QLinearGradient g(0, -halfWidth, 0, halfWidth);
    g.setColorAt(0.0, mix(middle, shine, 0.55));
    g.setColorAt(0.18, shine);
    g.setColorAt(0.32, middle);
    g.setColorAt(0.78, middle);
    g.setColorAt(1.0, shade);
    return g;
}

// The crayon along the x axis, tip to the right, centred on the origin; 58 units long.
void drawCrayon(QPainter& p, const Tones& t)
{
    const qreal h = 7.0;      // half the crayon's thickness
    const qreal butt = -29.0; // flat end
    const qreal cone = 14.0;  // where the sharpened tip begins
    const qreal tip = 29.0;
    const qreal tipHalf = 1.9;

    QPainterPath crayon;
    crayon.moveTo(butt + 2.5, -h);
    crayon.lineTo(cone, -h);
    crayon.lineTo(tip - 0.6, -tipHalf);
    crayon.quadTo(tip, -tipHalf, tip, 0);
    crayon.quadTo(tip, tipHalf, tip - 0.6, tipHalf);
    crayon.lineTo(cone, h);
    crayon.lineTo(butt + 2.5, h);
    crayon.quadTo(butt, h, butt, h - 2.5);
    crayon.lineTo(butt, -h + 2.5);
    crayon.quadTo(butt, -h, butt + 2.5, -h);
    crayon.closeSubpath();

    p.setPen(Qt::NoPen);
    p.setBrush(roundAcross(t.light, t.body, t.shade, h));
    p.drawPath(crayon);

    // The paper wrapper, in the crayon's color and slightly wider than the wax.
    const qreal wrapFrom = -23.5, wrapTo = 8.0, wrapHalf = h + 0.35;
    p.setBrush(roundAcross(t.light, t.body, t.shade, wrapHalf));
    p.drawRect(QRectF(wrapFrom, -wrapHalf, wrapTo - wrapFrom, 2 * wrapHalf));

    // Wrapper print: two bands at each end and a wave along the middle.
    p.setBrush(t.stripe);
    for (qreal x : {wrapFrom + 1.6, wrapFrom + 4.0, wrapTo - 5.2, wrapTo - 2.8})
        p.drawRect(QRectF(x, -wrapHalf, 1.2, 2 * wrapHalf));
    QPainterPath wave;
    const qreal waveFrom = wrapFrom + 7.5, waveTo = wrapTo - 8.5;
    wave.moveTo(waveFrom, 0);
    const int bumps = 4;
    const qreal step = (waveTo - waveFrom) / bumps;
    for (int i = 0; i < bumps; ++i) {
        const qreal x = waveFrom + i * step;
        wave.cubicTo(x + step * 0.35, (i % 2 ? 2.6 : -2.6), x + step * 0.65, (i % 2 ? 2.6 : -2.6),
                     x + step, 0);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(t.stripe, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wave);

    // A sharpening line where the wax cone starts, and the outline round everything.
    p.setPen(QPen(mix(t.body, t.outline, 0.55), 0.9, Qt::SolidLine, Qt::RoundCap));
    QPainterPath sharpened;
    sharpened.moveTo(cone, -h);
    sharpened.quadTo(cone - 2.2, 0, cone, h);
    p.drawPath(sharpened);

    p.setPen(QPen(t.outline, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(crayon);
    p.drawLine(QPointF(wrapFrom, -wrapHalf), QPointF(wrapFrom, wrapHalf));
    p.drawLine(QPointF(wrapTo, -wrapHalf), QPointF(wrapTo, wrapHalf));
}

QPainterPath crayonSilhouette()
{
    QPainterPath s;
    s.addRoundedRect(QRectF(-29.5, -7.8, 45, 15.6), 2.5, 2.5);
    QPainterPath cone;
    cone.moveTo(14, -7.5);
    cone.lineTo(29.5, -2.2);
    cone.lineTo(29.5, 2.2);
    cone.lineTo(14, 7.5);
    cone.closeSubpath();
    return s.united(cone);
}

// A four-pointed twinkle for the glow of the chosen well.
void drawTwinkle(QPainter& p, QPointF at, qreal r)
{
    QPainterPath star;
    star.moveTo(at.x(), at.y() - r);
    star.quadTo(at.x(), at.y(), at.x() + r, at.y());
    star.quadTo(at.x(), at.y(), at.x(), at.y() + r);
    star.quadTo(at.x(), at.y(), at.x() - r, at.y());
    star.quadTo(at.x(), at.y(), at.x(), at.y() - r);
    p.drawPath(star);
}

void drawTray(QPainter& p, bool chosen)
{
    const QRectF well(0, 0, kWell, kWell);
    if (!chosen) {
        QRadialGradient g(QPointF(30, 28), 44);
        g.setColorAt(0.0, QColor(255, 246, 251));
        g.setColorAt(0.7, QColor(255, 226, 243));
        g.setColorAt(1.0, QColor(250, 204, 232));
        p.fillRect(well, g);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(196, 62, 145));
        p.drawRect(QRectF(0, 0, kWell, 1));
        p.drawRect(QRectF(0, kWell - 1, kWell, 1));
        p.drawRect(QRectF(0, 0, 1, kWell));
        p.drawRect(QRectF(kWell - 1, 0, 1, kWell));
        return;
    }
    QRadialGradient glow(QPointF(30, 30), 40);
    glow.setColorAt(0.0, QColor(255, 255, 250));
    glow.setColorAt(0.45, QColor(255, 248, 196));
    glow.setColorAt(0.8, QColor(255, 214, 92));
    glow.setColorAt(1.0, QColor(255, 170, 40));
    p.fillRect(well, glow);

    // A golden frame with a bright inner rim, thick enough to see across the room.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 110, 0), 2.0));
    p.drawRect(QRectF(1, 1, kWell - 2, kWell - 2));
    p.setPen(QPen(QColor(255, 196, 40), 2.0));
    p.drawRect(QRectF(3, 3, kWell - 6, kWell - 6));
    p.setPen(QPen(QColor(255, 244, 170), 1.0));
    p.drawRect(QRectF(4.5, 4.5, kWell - 9, kWell - 9));

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    drawTwinkle(p, QPointF(11.5, 12.5), 5.5);
    drawTwinkle(p, QPointF(48, 48), 4.5);
    drawTwinkle(p, QPointF(50.5, 15), 2.6);
}

} // namespace

QImage crayonWell(const QColor& color, bool chosen)
{
    const int size = kWell * kSuper;
    QImage big(size, size, QImage::Format_RGB32);
    big.fill(Qt::white);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kSuper, kSuper);
        drawTray(p, chosen);
    }

    // A soft shadow under the crayon; the chosen crayon is lifted higher off its tray.
    const qreal scale = chosen ? 1.12 : 1.0;
    const QPointF lift = chosen ? QPointF(2.6, 3.4) : QPointF(1.2, 1.6);
    QImage shadow(size, size, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kSuper, kSuper);
        p.translate(QPointF(30, 30) + lift);
        p.rotate(-45);
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 30, 70, chosen ? 120 : 90));
        p.drawPath(crayonSilhouette());
    }
    blur(shadow, chosen ? 7 : 4);

    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawImage(0, 0, shadow);
        p.scale(kSuper, kSuper);
        p.translate(30, 30);
        p.rotate(-45);
        p.scale(scale, scale);
        drawCrayon(p, tonesFor(color));
    }
    return big.scaled(kWell, kWell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace pictures
