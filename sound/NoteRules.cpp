/*
 * Chooses the next tone and instrument from the global flags and asks the coloring window's note
 * timer to play it; nothing is asked for when sound is off or no window exists.
 */
#include "app/mGlobals.h"
#include "coloring_window/wColoringPages.h"
#include "platform/Random.h"
#include "platform/SingleWindow.h"
#include "platform/Yield.h"
#include "sound/ToneRules.h"

namespace mGlobals {

// Asks for a note: the note timer starts it at its next tick.
void mPlayTone()
{
    if (!bSoundOn)
        return;
    wColoringPages* window = SingleWindow<wColoringPages>::existing();
    if (!window)
        return;
    // Timer2_Action picks up bPlay at its next tick; a timer already running is left alone.
    bPlay = true;
    window->NotePlayer1.Instrument(iInstrument);
    if (!window->Timer2.isActive())
        window->Timer2.start();
}

void mRandomTone()
{
    if (!bUseRandomTone) {
        iTone = stepTone(iTone);
    } else {
        Random random;
        int tone = random.InRange(kLowestTone, kHighestTone);
        // A random tone above 70 is drawn again, so a random note is never higher than 70.
        while (tone > 70) {
            YieldToFramework();
            tone = random.InRange(kLowestTone, kHighestTone);
        }
        iTone = tone;
    }
    mPlayTone();
}

void mRandomInstrument()
{
    if (!bUseRandomInstrument) {
        iInstrument = kDefaultInstrument;
        return;
    }
    Random random;
    int instrument = random.InRange(1, 64);
    // Redrawn until it differs from the current instrument, so each random choice changes it.
    while (instrument == iInstrument) {
        YieldToFramework();
        instrument = random.InRange(1, 64);
    }
    iInstrument = instrument;
}

} // namespace mGlobals
