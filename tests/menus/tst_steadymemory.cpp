// Closing and opening the coloring window and turning pages again and again
// leaves the program's memory where it settled.
#include "MenusTestSupport.h"

#include <QAction>
#include <QPixmapCache>
#include <QSlider>
#include <malloc.h>
#include <random>

namespace {

// Bytes the program holds: the allocator's own count of heap blocks in use
// plus the blocks it mapped on their own (page pictures). Resident pages would
// also count freed blocks the allocator keeps for later, which is no leak.
qint64 bytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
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
        // Qt's style keeps pixmaps of the controls it drew in a cache keyed by
        // each new window's palette, up to the cache's limit: Qt's memory, not
        // the program's, so it is not kept here.
        QPixmapCache::setCacheLimit(0);
        startProgram();
        mGlobals::bSoundOn = false;
        // Warm-up: every page read once (page art stays cached by design).
        for (int page = 1; page <= 100; ++page)
            SingleWindow<wColoringPages>::existing()->slidePageChange->setValue(page);
        for (int i = 0; i < 20; ++i) {
            closeAndNew();
            turnPage();
        }
        // The same page on screen before and after, so both counts hold the
        // same page pictures.
        SingleWindow<wColoringPages>::existing()->slidePageChange->setValue(1);
        const qint64 settled = bytesInUse();

        for (int i = 0; i < 200; ++i)
            closeAndNew();
        for (int i = 0; i < 1000; ++i)
            turnPage();
        SingleWindow<wColoringPages>::existing()->slidePageChange->setValue(1);
        const qint64 after = bytesInUse();
        // 1,200 cycles: a leak of 100 bytes a cycle passes 100 KB.
        QVERIFY2(after - settled < 100 * 1024,
                 qPrintable(QString("bytes in use grew from %1 to %2").arg(settled).arg(after)));
    }
};

GLIMMERPAGE_APP_TEST_MAIN(SteadyMemoryTest)
#include "tst_steadymemory.moc"
