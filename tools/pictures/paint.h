// Drawing helpers shared by the picture generators.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace pictures {

// Linear mix: t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, qreal t);

// Three box-blur passes, close to a Gaussian of the given radius; keeps the format.
void blur(QImage& image, int radius);

// The plain and the chosen crayon well for one crayon color, 60 by 60.
QImage crayonWell(const QColor& color, bool chosen);

// The main window's backdrop: soft shapes on pink, 256 colors.
QImage backgroundPattern();

// The About window's banner: the drawn scene with the program's name over it.
QImage banner(const QImage& scene, const QString& title);

// The family the banner's lettering really gets, to refuse a fallback font.
QString bannerFontFamily();

} // namespace pictures
