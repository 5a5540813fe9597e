// The About window's banner: the program's name in big bouncy crayon-colored
// letters over the drawn kingdom. Each letter has a white rim and a dark edge so it
// reads on sky, rainbow and castle alike; the dots of the i's are twinkling stars.
#include "paint.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace pictures {

namespace {

const QColor kEdge(74, 31, 92);
const QColor kLetterColors[] = {
    QColor(240, 40, 60),  QColor(255, 140, 0),  QColor(255, 196, 0),  QColor(40, 190, 60),
    QColor(30, 120, 240), QColor(138, 43, 226), QColor(225, 90, 225), QColor(255, 80, 150),
};

QFont titleFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(82);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPainterPath twinkle(QPointF at, qreal r)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 ? r * 0.5 : r;
        const qreal a = qDegreesToRadians(-90.0 + 36.0 * i);
        const QPointF pt = at + QPointF(radius * qCos(a), radius * qSin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    return star;
}

struct Letter {
    QPainterPath shape;
    QPainterPath star; // the dot of an i, drawn as a star in gold
    QColor color;
    QRectF box;
};

QList<Letter> layOut(const QString& title, const QFont& font, qreal baseline, qreal width)
{
    const QFontMetricsF metrics(font);
    const qreal spacing = -1.0;
    qreal total = 0;
    for (const QChar ch : title)
        total += metrics.horizontalAdvance(ch) + spacing;
    total -= spacing;

    QList<Letter> letters;
    qreal x = (width - total) / 2;
    for (int i = 0; i < title.size(); ++i) {
        const QChar ch = title.at(i);
        const bool dottedI = ch == QLatin1Char('i');
        const QString glyph = dottedI ? QStringLiteral("\u0131") : QString(ch);
        const qreal advance = metrics.horizontalAdvance(ch);

        QPainterPath path;
        path.addText(x, baseline, font, glyph);
        Letter letter;
        letter.color = kLetterColors[i % std::size(kLetterColors)];
        if (dottedI)
            letter.star = twinkle(QPointF(x + advance / 2, baseline - metrics.xHeight() - 17), 15);

        // A gentle bounce: letters rise and tilt in turn, like crayons standing in a box.
        const QPointF centre(x + advance / 2, baseline - metrics.xHeight() / 2);
        QTransform bounce;
        bounce.translate(centre.x(), centre.y() + (i % 2 ? 3.5 : -3.5));
        bounce.rotate(i % 2 ? 4 : -4);
        bounce.translate(-centre.x(), -centre.y());
        letter.shape = bounce.map(path);
        letter.star = bounce.map(letter.star);
        letter.box = letter.shape.boundingRect().united(letter.star.boundingRect());
        letters.append(letter);
        x += advance + spacing;
    }
    return letters;
}

void drawLetterFace(QPainter& p, const QPainterPath& shape, const QColor& color, const QRectF& box)
{
    QLinearGradient face(box.topLeft(), box.bottomLeft());
    face.setColorAt(0.0, mix(color, Qt::white, 0.45));
    face.setColorAt(0.5, color);
    face.setColorAt(1.0, mix(color, Qt::black, 0.18));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(shape);
}

} // namespace

QImage banner(const QImage& scene, const QString& title)
{
    QImage out = scene.convertToFormat(QImage::Format_RGB32);
    const QFont font = titleFont();
    const QList<Letter> letters = layOut(title, font, 89, out.width());

    // A soft shadow lifts the name off the sky.
    QImage shadow(out.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(3, 5);
        p.setPen(QPen(QColor(60, 20, 80, 110), 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(60, 20, 80, 110));
        for (const Letter& l : letters) {
            p.drawPath(l.shape);
            p.drawPath(l.star);
        }
    }
    blur(shadow, 3);

    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, shadow);
    // All dark edges first, then all white rims, so neighbouring letters join into one word.
    p.setBrush(kEdge);
    p.setPen(QPen(kEdge, 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Letter& l : letters) {
        p.drawPath(l.shape);
        p.drawPath(l.star);
    }
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::white, 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Letter& l : letters) {
        p.drawPath(l.shape);
        p.drawPath(l.star);
    }
    for (const Letter& l : letters) {
        drawLetterFace(p, l.shape, l.color, l.box);
        if (!l.star.isEmpty())
            drawLetterFace(p, l.star, QColor(255, 200, 20), l.star.boundingRect());
        // A little shine on the upper left of every letter.
        p.save();
        p.setClipPath(l.shape);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 70));
        p.drawEllipse(QRectF(l.box.left() - l.box.width() * 0.3, l.box.top() - l.box.height() * 0.55,
                             l.box.width() * 1.2, l.box.height() * 0.95));
        p.restore();
    }
    return out;
}

QString bannerFontFamily()
{
    return QFontInfo(titleFont()).family();
}

} // namespace pictures
