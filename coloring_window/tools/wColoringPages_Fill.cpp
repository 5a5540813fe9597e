#include "coloring_window/wColoringPages.h"

#include "app/mGlobals.h"
#include "coloring_window/tools/PageMapping.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/FloodFill.h"
#include "sound/ToneRules.h"

using namespace mGlobals;

bool wColoringPages::Canvas1_MouseDown(QPoint)
{
    return true;
}

void wColoringPages::Canvas1_MouseUp(QPoint point)
{
    bool onCanvas = false;
    const QRgb seen = canvasPixel(point, &onCanvas);
    if (onCanvas)
        cClickedColor = seen;
    if (!playClickNote(point.y()))
        return;
    if (!insideWindowBounds(point, QSize(Width(), Height())))
        return;
    // A release off the canvas (right of it or below it) has no page under
    // it: nothing outside the canvas or the page picture is read or filled.
    if (!onCanvas)
        return;
    if (cClickedColor == RGB(0, 0, 0))
        return;
    if (cClickedColor == cSelectedColor)
        return;
    const QPoint pagePoint = mapToPage(point, Canvas1->size());
    if (!q3.valid(pagePoint))
        return;
    cClickedColor2 = colorOf(q3.pixel(pagePoint));
    if (cClickedColor2 == RGB(0, 0, 0))
        return;
    std::vector<FillRun> runs;
    const QRgb before = q3.pixel(pagePoint);
    if (FloodFill(q3, pagePoint.x(), pagePoint.y(), cSelectedColor, &runs))
        fillHistory.record(before, std::move(runs));
    mRedraw(nullptr);
}

// Takes back the newest fill on the page, with the click's note; with
// nothing left to take back, nothing happens and nothing sounds.
void wColoringPages::scUndoFill_Activated()
{
    if (!fillHistory.undo(q3))
        return;
    if (!playClickNote(std::nullopt))
        return;
    mRedraw(nullptr);
}

bool wColoringPages::playClickNote(std::optional<int> releaseY)
{
    if (!bSoundOn)
        return true;
    if (bStaticToneForColor) {
        if (releaseY)
            iTone = clickTone(iTone, *releaseY, imyYPos);
        mPlayTone();
        return true;
    }
    // Drawing a random tone may wait and let other events run.
    const QPointer<Window> self(this);
    mRandomTone();
    return isOpen(self);
}
