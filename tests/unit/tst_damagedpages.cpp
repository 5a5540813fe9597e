// A page file with one probe pixel off by one shade fails when its page is
// reached. Each case runs in a process of its own, since pages once read stay
// cached for the rest of the run.
#include "TestSupport.h"

#include "coloring_window/pages/ProbeTable.h"

#include <QSlider>
#include <QtTest>

namespace {

// A bundle in which page `page` has its first black probe pixel made RGB(1,1,1).
void useBundleWithDamagedPage(TempBundle& bundle, int page)
{
    for (const QString& file : QDir(builtBundle() + "/Contents/Resources").entryList(QDir::Files))
        bundle.copyFromBuild(file);
    QImage damaged = pageFromBundle(page);
    const ProbePoint& black = (*probePointsForPage(page))[1];
    damaged.setPixel(black.x, black.y, qRgb(1, 1, 1));
    QVERIFY(damaged.convertToFormat(QImage::Format_RGB888).save(bundle.resources() + QString("/p%1.bmp").arg(page), "BMP"));
    bundle.use();
}

QString pageChangeMessage(wColoringPages& w, int page)
{
    try {
        w.slidePageChange->setValue(page);
    } catch (const QuitCalled& quit) {
        return quit.text;
    }
    return {};
}

} // namespace

class DamagedPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        startProgram();
    }

    void damagedPageFailsWithItsNumber()
    {
        TempBundle bundle;
        useBundleWithDamagedPage(bundle, 12);
        wColoringPages* w = openColoringWindow();
        QVERIFY(w);
        QCOMPARE(pageChangeMessage(*w, 12), QString("Program resources damaged.  [GLM102-12]"));
    }

    void damagedFirstPageShowsAtOpeningAndFailsLater()
    {
        TempBundle bundle;
        useBundleWithDamagedPage(bundle, 1);
        wColoringPages* w = openColoringWindow();
        QVERIFY(w);
        QCOMPARE(w->iPageNumber, 1);
        QCOMPARE(pageChangeMessage(*w, 2), QString());
        QCOMPARE(pageChangeMessage(*w, 1), QString("Program resources damaged.  [GLM102-1]"));
    }
};

QTEST_MAIN(DamagedPagesTest)
#include "tst_damagedpages.moc"
