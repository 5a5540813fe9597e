// Closing and opening the coloring window and turning pages again and again
// leaves the program's memory where it settled.
#include "MenusTestSupport.h"

#include <QAction>
#include <QFile>
#include <QSlider>
#include <random>

namespace {

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

} // namespace

class SteadyMemoryTest : public QObject
{
    Q_OBJECT

    std::mt19937 rng{7};

    void closeAndNew()
    {
        MenuBar1& menus = theMenus();
        menus.update();
        menus.FileClose->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        menus.update();
        menus.FileNew->trigger();
        QCoreApplication::processEvents();
    }

    void turnPage()
    {
        SingleWindow<wColoringPages>::existing()->slidePageChange->setValue(1 + int(rng() % 100));
    }

private slots:
    void closeNewAndPageChanges()
    {
        startProgram();
        mGlobals::bSoundOn = false;
        // Warm-up: every page read once (page art stays cached by design).
        for (int page = 1; page <= 100; ++page)
            SingleWindow<wColoringPages>::existing()->slidePageChange->setValue(page);
        // The allocator settles after about a hundred windows (it keeps one
        // more page-sized block from then on), so the warm-up goes past that.
        for (int i = 0; i < 150; ++i) {
            closeAndNew();
            turnPage();
        }
        const qint64 settled = residentKiB();
        QVERIFY(settled > 0);

        for (int i = 0; i < 200; ++i)
            closeAndNew();
        for (int i = 0; i < 1000; ++i)
            turnPage();
        const qint64 after = residentKiB();
        QVERIFY2(after - settled < 10 * 1024,
                 qPrintable(QString("resident memory grew from %1 KiB to %2 KiB").arg(settled).arg(after)));
    }
};

GLIMMERPAGE_APP_TEST_MAIN(SteadyMemoryTest)
#include "tst_steadymemory.moc"
