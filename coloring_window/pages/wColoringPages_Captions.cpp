/*
 * Shows the current page's caption at a size that fits its label, and reads it aloud on a click
 * when speech is available and sound is on.
 */
#include "coloring_window/wColoringPages.h"

#include "app/mGlobals.h"
#include "coloring_window/pages/CaptionFit.h"
#include "coloring_window/pages/CaptionTable.h"
#include "platform/Label.h"
#include "platform/Speech.h"

void wColoringPages::mSetCaption()
{
    // A caption too long for the label at the design size is shown smaller,
    // never cut.
    const QString caption = captionForPage(iPageNumber);
    // The size is chosen for the label's inner width, from kCaptionTextSize down to
    // kCaptionSmallestTextSize.
    const int size = fittingTextSize(stCaption->font(), caption, stCaption->contentsRect().width(), kCaptionTextSize,
                                     kCaptionSmallestTextSize);
    stCaption->setFontFace(stCaption->font().family(), size);
    stCaption->setText(caption);
}

bool wColoringPages::stCaption_MouseDown(QPoint)
{
    return true;
}

void wColoringPages::stCaption_MouseUp(QPoint)
{
    if (mGlobals::bSpeechAvailable && mGlobals::bSoundOn)
        Speech::Speak(stCaption->text(), true);
}
