#include "app/mGlobals.h"
#include "coloring_window/wColoringPages.h"
#include "platform/Yield.h"
#include "sound/ToneRules.h"

using namespace mGlobals;

// A note asked for starts at the next tick and is stopped at the tick after,
// when the timer also stops unless another note was asked for meanwhile.
void wColoringPages::Timer2_Action()
{
    if (bPlay) {
        if (bSoundOn)
            NotePlayer1.PlayNote(iTone, 127);
        bPlay = false;
        return;
    }
    // A window closed meanwhile has already stopped the timer and its notes.
    const QPointer<Window> self(this);
    for (int note = kLowestTone; note <= kHighestTone; ++note) {
        NotePlayer1.PlayNote(note, 0);
        YieldToFramework();
        if (!isOpen(self))
            return;
    }
    Timer2.stop();
}
