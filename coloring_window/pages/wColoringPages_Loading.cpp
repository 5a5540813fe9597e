#include "coloring_window/wColoringPages.h"

#include "coloring_window/pages/PagePicture.h"
#include "coloring_window/pages/PageTable.h"
#include "platform/MessageQuit.h"

void wColoringPages::mMacLoadPicture()
{
    // A new page picture starts uncolored, with nothing to take back.
    fillHistory.clear();
    q3 = QImage();
    sFileName = pageFileName(iPageNumber);
    q3 = mMacGetUnnumbered(sFileName);
    bReady1 = true;
}

QImage wColoringPages::mMacGetUnnumbered(const QString&)
{
    q = QImage();
    bool found = false;
    const QImage art = pageArt(pageFileName(iPageNumber), &found);
    // Drawing a page with nothing to draw would show the child a blank page
    // to color; a missing or unreadable page file ends the program instead.
    if (found && art.isNull())
        MsgBoxAndQuit(damagedPageMessage(iPageNumber));
    q = buildPagePicture(art);
    return q;
}
