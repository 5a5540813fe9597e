#include "coloring_window/wColoringPages.h"

#include "app/mGlobals.h"
#include "coloring_window/tools/CrayonTable.h"
#include "platform/Canvas.h"
#include "platform/Oval.h"
#include "sound/ToneRules.h"

using namespace mGlobals;

bool wColoringPages::cvColorWell_MouseDown(int, QPoint)
{
    return true;
}

void wColoringPages::cvColorWell_MouseUp(int index, QPoint)
{
    cSelectedColor = kCrayons[size_t(index)].color;
    if (bStaticToneForColor) {
        iTone = crayonTone(index);
        mPlayTone();
    } else {
        mRandomTone();
    }
    // Only the wells whose picture changes are touched: at most the one that
    // was highlighted and the one chosen now.
    for (int j = 0; j < kWellCount; ++j) {
        const Crayon& crayon = kCrayons[size_t(j)];
        const QImage target = j == index ? crayon.highlighted() : crayon.plain();
        if (cvColorWell[size_t(j)]->Backdrop().cacheKey() != target.cacheKey())
            cvColorWell[size_t(j)]->setBackdrop(target);
        cvColorWell[size_t(j)]->setAccessibleChecked(j == index);
    }
    ovlCurrentColor->setFillColor(cSelectedColor);
}
