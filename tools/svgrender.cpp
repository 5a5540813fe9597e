// Renders one SVG drawing of our art to a Windows bitmap for the bundle.
//
//   svgrender [--mono] [--defs FILE.svg]... --size WxH --out OUT.bmp IN.svg
//
// --defs files hold shared motifs: the content of their <defs> elements is put
// into the drawing's own <defs> (Qt's renderer has no <symbol> and no external
// references, so motifs are shared through <use href="#id"> on inlined defs).
// --mono thresholds the smoothed rendering at 50% into a 1-bit picture of pure
// black and pure white; otherwise the picture is 24-bit.
//
// Anything Qt's renderer warns about (an undefined motif, an element it cannot
// place) fails the drawing, naming the file: such a drawing would otherwise be
// written with parts silently missing. The output file is only replaced when
// the whole drawing rendered.
#include "tools/OffscreenRuntime.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

QStringList svgWarnings;

void collectSvgWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && context.category
        && QByteArray(context.category).startsWith("qt.svg")) {
        svgWarnings.append(message);
        return;
    }
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int fail(const QString& message)
{
    std::fprintf(stderr, "svgrender: %s\n", qPrintable(message));
    return 1;
}

// Where the XML of a drawing breaks, as "line:column: what".
QString xmlError(const QByteArray& svg)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        xml.readNext();
    if (!xml.hasError())
        return {};
    return QStringLiteral("%1:%2: %3").arg(xml.lineNumber()).arg(xml.columnNumber()).arg(xml.errorString());
}

QByteArray readFile(const QString& path, bool* ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

QByteArray innerDefs(const QByteArray& svg)
{
    QByteArray all;
    static const QRegularExpression defs(QStringLiteral("<defs[^>]*>(.*?)</defs>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    auto it = defs.globalMatch(QString::fromUtf8(svg));
    while (it.hasNext())
        all += it.next().captured(1).toUtf8();
    return all;
}

// Puts the motifs right after the root element's opening tag, inside a <defs>.
QByteArray withMotifs(const QByteArray& svg, const QByteArray& motifs)
{
    if (motifs.isEmpty())
        return svg;
    const int root = svg.indexOf("<svg");
    const int rootEnd = root < 0 ? -1 : svg.indexOf('>', root);
    if (rootEnd < 0)
        return svg;
    QByteArray out = svg;
    out.insert(rootEnd + 1, "<defs>" + motifs + "</defs>");
    return out;
}

QImage threshold(const QImage& smooth)
{
    QImage mono(smooth.size(), QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < smooth.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(smooth.constScanLine(y));
        uchar* out = mono.scanLine(y);
        std::fill(out, out + mono.bytesPerLine(), 0);
        for (int x = 0; x < smooth.width(); ++x) {
            if (qGray(in[x]) >= 128)
                out[x >> 3] |= uchar(0x80 >> (x & 7));
        }
    }
    return mono;
}

} // namespace

int main(int argc, char** argv)
{
    OffscreenRuntime runtime;
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(collectSvgWarnings);
    QStringList args = app.arguments().mid(1);

    bool mono = false;
    QSize size;
    QString outPath, inPath;
    QByteArray motifs;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--mono")) {
            mono = true;
        } else if (arg == QLatin1String("--size") && !args.isEmpty()) {
            const QStringList wh = args.takeFirst().split(QLatin1Char('x'));
            if (wh.size() == 2)
                size = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (arg == QLatin1String("--out") && !args.isEmpty()) {
            outPath = args.takeFirst();
        } else if (arg == QLatin1String("--defs") && !args.isEmpty()) {
            const QString defsPath = args.takeFirst();
            bool ok = false;
            const QByteArray defs = readFile(defsPath, &ok);
            if (!ok)
                return fail(QStringLiteral("cannot read %1").arg(defsPath));
            motifs += innerDefs(defs);
        } else if (inPath.isEmpty() && !arg.startsWith(QLatin1String("--"))) {
            inPath = arg;
        } else {
            return fail(QStringLiteral("unexpected argument %1").arg(arg));
        }
    }
    if (inPath.isEmpty() || outPath.isEmpty() || size.isEmpty())
        return fail(QStringLiteral("usage: svgrender [--mono] [--defs F]... --size WxH --out OUT.bmp IN.svg"));

    bool ok = false;
    const QByteArray svg = readFile(inPath, &ok);
    if (!ok)
        return fail(QStringLiteral("cannot read %1").arg(inPath));
    const QString broken = xmlError(svg);
    if (!broken.isEmpty())
        return fail(QStringLiteral("%1:%2").arg(inPath, broken));
    QSvgRenderer renderer(withMotifs(svg, motifs));
    if (!renderer.isValid())
        return fail(QStringLiteral("%1 is not a drawing Qt can render").arg(inPath));

    QImage smooth(size, QImage::Format_RGB32);
    smooth.fill(Qt::white);
    {
        QPainter painter(&smooth);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (!svgWarnings.isEmpty()) {
        for (const QString& warning : std::as_const(svgWarnings))
            fail(QStringLiteral("%1: %2").arg(inPath, warning));
        return 1;
    }
    const QImage result = mono ? threshold(smooth) : smooth.convertToFormat(QImage::Format_RGB888);
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || !result.save(&out, "BMP") || !out.commit())
        return fail(QStringLiteral("cannot write %1 for %2").arg(outPath, inPath));
    return 0;
}
