/*
 * Plays the program's sound effects from the global sounds, skipping any that did not load.
 */
#include "SoundEffects.h"

#include "app/mGlobals.h"
#include "platform/Yield.h"

using namespace mGlobals;

void playChime()
{
    if (bSoundOn && chime) {
        chime->Volume(90);
        chime->Play();
    }
}

bool playPageTurnSounds(int was, int now, bool& randomClicked, const std::function<bool()>& stillWanted)
{
    if (was == now || !bSoundOn)
        return true;
    if (randomClicked) {
        if (sndRandom) {
            sndRandom->Play();
            // Ends when the sound does, also with no audio device.
            while (sndRandom->IsPlaying()) {
                YieldToFramework(std::chrono::milliseconds(2));
                // Checked after every wait, since events run during the yield may close the
                // window; leaving here keeps randomClicked set.
                if (!stillWanted())
                    return false;
            }
        }
        randomClicked = false;
    }
    // A higher page number means forward: from page 3 to 4 plays sndPageForward, from 4 to 3
    // sndPageBack.
    Sound* turn = was < now ? sndPageForward.get() : sndPageBack.get();
    if (turn) {
        turn->Volume(100);
        turn->Play();
    }
    return true;
}
