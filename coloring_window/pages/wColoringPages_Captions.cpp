#include "coloring_window/wColoringPages.h"

#include "app/mGlobals.h"
#include "coloring_window/pages/CaptionTable.h"
#include "platform/Label.h"
#include "platform/Speech.h"

void wColoringPages::mSetCaption()
{
    stCaption->setText(captionForPage(iPageNumber));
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
