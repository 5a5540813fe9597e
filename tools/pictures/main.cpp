// Draws the program's pictures that are better made in code than from a drawing:
//
//   picturepaint crayon R,G,B PLAIN.bmp CHOSEN.bmp   the two wells of one crayon
//   picturepaint pattern OUT.bmp                      the main window's 8-bit backdrop
//   picturepaint banner SCENE.svg TITLE OUT.bmp       the About window's banner
//   picturepaint png SIZE IN.svg OUT.png              one size of the program's icon
#include "paint.h"
#include "tools/OffscreenRuntime.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

// Prints the message after a "picturepaint:" prefix and returns 1, so each command can end with
// `return fail(...)` and hand that 1 straight back as the exit code.
int fail(const QString& message)
{
    std::fprintf(stderr, "picturepaint: %s\n", qPrintable(message));
    return 1;
}

// Reports a failed write through fail but returns a bool so that calls can be chained with &&. In
// crayon, a failed plain well means the chosen well is never written.
bool save(const QImage& image, const QString& path, const char* format)
{
    if (image.save(path, format))
        return true;
    fail(QStringLiteral("cannot write %1").arg(path));
    return false;
}

int crayon(const QStringList& args)
{
    // args.value(0) gives an empty string when no arguments follow, which splits into one part.
    // The size check then rejects it before any index is read.
    const QStringList rgb = args.value(0).split(QLatin1Char(','));
    if (args.size() != 3 || rgb.size() != 3)
        return fail(QStringLiteral("usage: picturepaint crayon R,G,B PLAIN.bmp CHOSEN.bmp"));
    // toInt yields 0 for a part that is not a number, so "x,128,255" paints with red 0 instead of
    // failing.
    const QColor color(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt());
    // Conversion to RGB888 drops any alpha so the BMP holds plain 24-bit pixels.
    const QImage plain = pictures::crayonWell(color, false).convertToFormat(QImage::Format_RGB888);
    const QImage chosen = pictures::crayonWell(color, true).convertToFormat(QImage::Format_RGB888);
    return save(plain, args[1], "BMP") && save(chosen, args[2], "BMP") ? 0 : 1;
}

int pattern(const QStringList& args)
{
    if (args.size() != 1)
        return fail(QStringLiteral("usage: picturepaint pattern OUT.bmp"));
    return save(pictures::backgroundPattern(), args[0], "BMP") ? 0 : 1;
}

// Returns a null image when the SVG cannot be loaded; callers test isNull. The fill is transparent
// for ARGB32, so icons keep a see-through background, and white for any other format.
QImage renderSvg(const QString& path, QSize size, QImage::Format format)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(size, format);
    image.fill(format == QImage::Format_ARGB32 ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

int banner(const QStringList& args)
{
    if (args.size() != 3)
        return fail(QStringLiteral("usage: picturepaint banner SCENE.svg TITLE OUT.bmp"));
    // Refuses to draw unless the lettering really resolves to Liberation Sans, so a fallback font
    // never ends up in the banner.
    if (pictures::bannerFontFamily() != QLatin1String("Liberation Sans"))
        return fail(QStringLiteral("the font Liberation Sans is missing (package fonts-liberation)"));
    // 600 by 230 is the banner size the bundle test expects; RGB32 gives the scene a white
    // background.
    const QImage scene = renderSvg(args[0], QSize(600, 230), QImage::Format_RGB32);
    if (scene.isNull())
        return fail(QStringLiteral("cannot render %1").arg(args[0]));
    const QImage out = pictures::banner(scene, args[1]).convertToFormat(QImage::Format_RGB888);
    return save(out, args[2], "BMP") ? 0 : 1;
}

int png(const QStringList& args)
{
    // A missing or non-numeric SIZE reads as 0 and is rejected by the size <= 0 test.
    const int size = args.value(0).toInt();
    if (args.size() != 3 || size <= 0)
        return fail(QStringLiteral("usage: picturepaint png SIZE IN.svg OUT.png"));
    const QImage icon = renderSvg(args[1], QSize(size, size), QImage::Format_ARGB32);
    if (icon.isNull())
        return fail(QStringLiteral("cannot render %1").arg(args[1]));
    return save(icon, args[2], "PNG") ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    OffscreenRuntime runtime;
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // With no arguments the command is empty, which falls through to the unknown-command failure
    // with exit code 1.
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == QLatin1String("crayon"))
        return crayon(args);
    if (command == QLatin1String("pattern"))
        return pattern(args);
    if (command == QLatin1String("banner"))
        return banner(args);
    if (command == QLatin1String("png"))
        return png(args);
    return fail(QStringLiteral("unknown command '%1'").arg(command));
}
