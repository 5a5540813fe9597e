// Every built page against its probe points, and a damaged copy of a page
// against them: the points must catch a single wrong pixel.
#include "PageCheck.h"

#include "coloring_window/pages/ProbeTable.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every page of the book: one the build did not make fails, it is not skipped.
QList<int> builtPages()
{
    QList<int> pages;
    for (int page = 1; page <= 100; ++page)
        pages.append(page);
    return pages;
}

QString pageFile(int page)
{
    return QDir(QStringLiteral(GLIMMERPAGE_RESOURCES_DIR)).filePath(QStringLiteral("p%1.bmp").arg(page));
}

// A page whose probe points hold on the intact file, for the tests that damage
// it; pages without are reported by intactPagePasses.
bool probesHold(int page, const QImage& picture)
{
    const auto* probes = probePointsForPage(page);
    return probes && checkProbePoints(picture, probes).isEmpty();
}

QStringList lines(const QList<PageFinding>& findings, int page)
{
    QStringList out;
    for (const PageFinding& f : findings)
        out.append(findingLine(page, f));
    return out;
}

} // namespace

class PageProbesTest : public QObject
{
    Q_OBJECT

private slots:
    void intactPagePasses_data()
    {
        QTest::addColumn<int>("page");
        for (int page : builtPages())
            QTest::addRow("p%d", page) << page;
    }

    void intactPagePasses()
    {
        QFETCH(int, page);
        const PageFile file = readPageFile(pageFile(page));
        QVERIFY2(!file.picture.isNull(), qPrintable(file.error));
        const QList<PageFinding> findings = checkProbePoints(file.picture, probePointsForPage(page));
        QVERIFY2(findings.isEmpty(), qPrintable(lines(findings, page).join(QLatin1Char('\n'))));
    }

    // Each page with one of its pixels changed a little: a black probe pixel to
    // a very dark gray on every page (which of the three varies with the page),
    // and a white one to a very light gray on the first.
    void damagedPageFails_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("probe");
        QTest::addColumn<QRgb>("damage");
        const QList<int> pages = builtPages();
        for (int page : pages)
            QTest::addRow("p%d black probe", page) << page << 1 + page % 3 << qRgb(1, 1, 1);
        QTest::addRow("p%d first white probe", pages.first()) << pages.first() << 0 << qRgb(254, 254, 254);
        QTest::addRow("p%d last white probe", pages.first()) << pages.first() << 4 << qRgb(254, 254, 254);
    }

    void damagedPageFails()
    {
        QFETCH(int, page);
        QFETCH(int, probe);
        QFETCH(QRgb, damage);
        QImage copy = readPageFile(pageFile(page)).picture;
        QVERIFY2(!copy.isNull(), "the page file cannot be read");
        QVERIFY2(probesHold(page, copy), "the intact page fails its probe points already");
        const auto* probes = probePointsForPage(page);
        const ProbePoint& p = (*probes)[probe];
        copy.setPixel(p.x, p.y, damage);

        const QList<PageFinding> findings = checkProbePoints(copy, probes);
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.first().rule, PageRule::Probe);
        QCOMPARE(findings.first().where.value_or(QPoint(-1, -1)), QPoint(p.x, p.y));
        QVERIFY2(findings.first().text.startsWith(QStringLiteral("probe %1 should be").arg(probe + 1)),
                 qPrintable(findings.first().text));
    }

    // The page check run on a damaged page file, as a build would run it.
    void damagedPageFileFailsTheCheck()
    {
        QImage copy;
        int page = 0;
        for (int built : builtPages()) {
            copy = readPageFile(pageFile(built)).picture;
            if (!copy.isNull() && probesHold(built, copy))
                page = built;
        }
        QVERIFY2(page != 0, "no built page holds its probe points");
        copy = readPageFile(pageFile(page)).picture.convertToFormat(QImage::Format_RGB888);
        const ProbePoint& p = (*probePointsForPage(page))[2];
        copy.setPixel(p.x, p.y, qRgb(1, 1, 1));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p%1.bmp").arg(page));
        QVERIFY(copy.save(path, "BMP"));

        QProcess check;
        check.start(QStringLiteral(PAGECHECK_PATH), {path});
        QVERIFY(check.waitForFinished(60000));
        QCOMPARE(check.exitCode(), 1);
        const QString out = QString::fromUtf8(check.readAllStandardOutput());
        const QString expected = QStringLiteral("p%1: probe at (%2, %3): probe 3 should be black, is RGB(1,1,1)\n")
                                     .arg(page).arg(p.x).arg(p.y);
        QVERIFY2(out.contains(expected), qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(PageProbesTest)
#include "tst_pageprobes.moc"
