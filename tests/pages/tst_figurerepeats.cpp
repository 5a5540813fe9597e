// No whole figure or castle drawing placed on more than three pages: small
// drawn books, then the book itself.
#include "FigureRepeats.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Wraps a body in an SVG root that declares both the SVG and xlink namespaces, so bodies may use
// href or xlink:href, on a 3200 by 2400 viewBox.
QByteArray page(const QByteArray& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "viewBox=\"0 0 3200 2400\">" + body + "</svg>";
}

// Places the definition named id at a fixed offset.
QByteArray use(const QByteArray& id) { return "<use href=\"#" + id + "\" x=\"10\" y=\"20\"/>"; }

// Motif definitions nest: picnic uses garden-scene, whose inner garden-bed group uses
// castle-winter through xlink:href, and castle-winter uses tower. Only castle-winter is a whole
// drawing here.
const QByteArray kMotifs = page(
    "<defs>"
    "<g id=\"castle-winter\"><use href=\"#tower\"/><rect width=\"9\" height=\"9\"/></g>"
    "<g id=\"garden-scene\"><g id=\"garden-bed\"><use xlink:href=\"#castle-winter\"/></g></g>"
    "<g id=\"picnic\"><use href=\"#garden-scene\"/></g>"
    "<g id=\"tower\"><rect width=\"9\" height=\"9\"/></g>"
    "</defs>");

} // namespace

class FigureRepeatsTest : public QObject
{
    Q_OBJECT

private slots:
    void figureIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("figure");
        // Rows pair an id with whether it counts as a whole figure. The fig- and castle- ids, the
        // bare castle, and the listed names count. Parts do not, nor does sandcastle, where castle
        // appears inside the name rather than at its start.
        QTest::newRow("posed figure") << QStringLiteral("fig-tansy-sit-harp") << true;
        QTest::newRow("castle drawing") << QStringLiteral("castle-night") << true;
        QTest::newRow("old castle") << QStringLiteral("castle") << true;
        QTest::newRow("old figure") << QStringLiteral("queen") << true;
        QTest::newRow("old foal") << QStringLiteral("foal-side") << true;
        QTest::newRow("part of a figure") << QStringLiteral("tansy-head") << false;
        QTest::newRow("part of a castle") << QStringLiteral("tower") << false;
        QTest::newRow("prefix inside a name") << QStringLiteral("sandcastle") << false;
    }

    void figureIds()
    {
        QFETCH(QString, id);
        QFETCH(bool, figure);
        QCOMPARE(isFigureId(id), figure);
    }

    void repeats_data()
    {
        QTest::addColumn<QList<QByteArray>>("bodies"); // pages 1, 2, ...
        // Each reported id is followed by a colon and its page numbers joined by commas, and
        // entries are separated by spaces. The expected string is empty when no figure is
        // reported.
        QTest::addColumn<QString>("expected");         // "id:pages id:pages"

        const QByteArray fig = use("fig-king-wave");
        // The same figure on pages 1 to 3 passes; on pages 1 to 4 it is reported.
        QTest::newRow("three pages are fine") << QList<QByteArray>{fig, fig, fig} << QString();
        QTest::newRow("four pages are too many")
            << QList<QByteArray>{fig, fig, fig, fig} << QStringLiteral("fig-king-wave:1,2,3,4");
        // Pages are counted, not placements: five placements on pages 1, 2 and 3 make three pages.
        QTest::newRow("twice on one page counts once")
            << QList<QByteArray>{fig + fig, fig + fig, fig, use("sun")} << QString();
        QTest::newRow("parts repeat freely")
            << QList<QByteArray>{use("tansy-head"), use("tansy-head"), use("tansy-head"), use("tansy-head")}
            << QString();
        // horse is reported for pages 1 to 4. horse-leg on page 5 adds nothing to horse.
        QTest::newRow("old whole figure")
            << QList<QByteArray>{use("horse"), use("horse"), use("horse"), use("horse"), use("horse-leg")}
            << QStringLiteral("horse:1,2,3,4");
        // castle-winter is placed directly on pages 1 and 4. On page 2 it is reached through
        // garden-scene and garden-bed, and on page 3 through picnic as well, which makes four
        // pages.
        QTest::newRow("castle inside motifs inside motifs")
            << QList<QByteArray>{use("castle-winter"), use("garden-scene"), use("picnic"), use("castle-winter")}
            << QStringLiteral("castle-winter:1,2,3,4");
        // Page 1 defines its own group p1-crowd that places the figure. Using that group counts
        // page 1, which with pages 2 to 4 makes four.
        QTest::newRow("a page's own group placing a figure")
            << QList<QByteArray>{"<defs><g id=\"p1-crowd\">" + fig + "</g></defs>" + use("p1-crowd"), fig, fig, fig}
            << QStringLiteral("fig-king-wave:1,2,3,4");
    }

    void repeats()
    {
        QFETCH(QList<QByteArray>, bodies);
        QFETCH(QString, expected);

        // Keys are page numbers from 1 upward, in the order of the bodies.
        QMap<int, QByteArray> pages;
        for (int i = 0; i < bodies.size(); ++i)
            pages.insert(i + 1, page(bodies[i]));
        QString error;
        const QList<FigureRepeats> repeats = figureRepeats(pages, {kMotifs}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList found;
        for (const FigureRepeats& r : repeats) {
            QStringList on;
            for (int p : r.pages)
                on.append(QString::number(p));
            found.append(r.id + QLatin1Char(':') + on.join(QLatin1Char(',')));
        }
        QCOMPARE(found.join(QLatin1Char(' ')), expected);
    }

    // Page 7 opens a g inside the root but closes it after the root ends, which is malformed XML.
    // The call returns an empty list, and the error names the page and line, with page 1 giving
    // nothing.
    void brokenDrawingIsNamed()
    {
        QString error;
        const QMap<int, QByteArray> pages{{1, page(use("fig-a"))}, {7, page("<g>") + "</g>"}};
        QVERIFY(figureRepeats(pages, {kMotifs}, &error).isEmpty());
        QVERIFY2(error.startsWith(QLatin1String("page 7: line 1:")), qPrintable(error));
    }

    // The book itself.
    void bookHasNoRepeatedFigures()
    {
        const QDir art(QStringLiteral(GLIMMERPAGE_PAGES_SOURCE_DIR));
        // Accepts p1.svg to p999.svg with no leading zero. Other files matching p*.svg, such as
        // p01.svg, are skipped.
        static const QRegularExpression pageName(QStringLiteral("^p([1-9][0-9]{0,2})\\.svg$"));
        QMap<int, QByteArray> pages;
        for (const QString& name : art.entryList({QStringLiteral("p*.svg")}, QDir::Files)) {
            const auto match = pageName.match(name);
            if (!match.hasMatch())
                continue;
            QFile file(art.filePath(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            pages.insert(match.captured(1).toInt(), file.readAll());
        }
        // Fails if the directory held no page files, which would otherwise make the check pass on
        // nothing.
        QVERIFY(!pages.isEmpty());
        QList<QByteArray> motifs;
        // Every .svg in the motifs subdirectory is passed as motif definitions.
        const QDir motifDir(art.filePath(QStringLiteral("motifs")));
        for (const QString& name : motifDir.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
            QFile file(motifDir.filePath(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            motifs.append(file.readAll());
        }

        QString error;
        const QList<FigureRepeats> repeats = figureRepeats(pages, motifs, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList lines;
        for (const FigureRepeats& r : repeats) {
            QStringList on;
            for (int p : r.pages)
                on.append(QString::number(p));
            // One line for each repeated figure, naming the figure, the number of pages and the
            // pages themselves, then the kFigurePagesMax limit, so one failure lists every
            // offender.
            lines.append(QStringLiteral("%1 is placed on %2 pages (%3), at most %4 may show it")
                             .arg(r.id).arg(r.pages.size()).arg(on.join(QLatin1String(", "))).arg(kFigurePagesMax));
        }
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(FigureRepeatsTest)
#include "tst_figurerepeats.moc"
