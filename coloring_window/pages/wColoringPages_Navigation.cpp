/*
 * Turns pages. The previous, next and random buttons only save the old page and set the slider.
 * The slider's change handler then loads the picture, checks its probe points, redraws, sets the
 * caption and instrument, plays the page-turn sounds and updates the buttons. The sounds compare
 * iPageNumberWas with the new page, so it must be set before the slider moves.
 */
#include "coloring_window/wColoringPages.h"

#include "app/mGlobals.h"
#include "coloring_window/pages/CaptionTable.h"
#include "coloring_window/pages/PageTable.h"
#include "platform/BevelButton.h"
#include "platform/Label.h"
#include "platform/MessageQuit.h"
#include "platform/Random.h"
#include "platform/Yield.h"
#include "sound/SoundEffects.h"

#include <QSlider>

using namespace mGlobals;

// The buttons only move the slider; its change handler turns the page.
void wColoringPages::bbPrevious_Action()
{
    iPageNumberWas = iPageNumber;
    // On page 1 the slider clamps 0 back to 1, so its value is unchanged and no page turn follows;
    // next behaves the same way on the last page.
    slidePageChange->setValue(slidePageChange->value() - 1);
}

void wColoringPages::bbNext_Action()
{
    iPageNumberWas = iPageNumber;
    slidePageChange->setValue(slidePageChange->value() + 1);
}

void wColoringPages::BevelButton1_Action()
{
    bRandomClicked = true;
    iPageNumberWas = iPageNumber;
    const QPointer<Window> self(this);
    Random random;
    int page = random.InRange(1, kPageCount);
    // Drawn again until it differs from the page shown, so a random turn never lands on the same
    // page; each retry yields first and stops if the window has closed.
    while (page == slidePageChange->value()) {
        YieldToFramework();
        if (!isOpen(self))
            return;
        page = random.InRange(1, kPageCount);
    }
    slidePageChange->setValue(page);
}

void wColoringPages::slidePageChange_ValueChanged()
{
    // The waits below let other events run; a window closed meanwhile has
    // let its page pictures go, so the page change ends there.
    const QPointer<Window> self(this);
    iPageNumber = slidePageChange->value();
    if (iPageNumber > kPageCount || iPageNumber < 1)
        iPageNumber = 1;
    stPage->setText(pageCounterText(iPageNumber));
    mMacLoadPicture();
    if (!waitForPage())
        return;
    if (!mVerify())
        MsgBoxAndQuit(damagedPageMessage(iPageNumber));
    mRedraw(nullptr);
    mSetCaption();
    mRandomInstrument();
    if (!isOpen(self))
        return;
    if (!playPageTurnSounds(iPageNumberWas, iPageNumber, bRandomClicked, [self] { return isOpen(self); }))
        return;
    iPageNumberWas = iPageNumber;
    bbPrevious->setEnabled(slidePageChange->value() != 1);
    bbNext->setEnabled(slidePageChange->value() != kPageCount);
}
