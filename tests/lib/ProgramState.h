#pragma once

#include "app/mGlobals.h"
#include "coloring_window/wColoringPages.h"
#include "platform/Random.h"
#include "platform/Window.h"
#include "resources/PictureResource.h"
#include "resources/TextResource.h"

#include <chrono>

// Every test starts from the program's state before start-up, whatever ran
// before it: the globals as they are created, no sounds, no picture or text
// read yet, chance as the random source. The note timer and the end of a size change wait for the test,
// which runs them itself (tickNotes, Window::settleResize), so no test races
// a real 100 ms or 150 ms timer.
inline void resetProgramState()
{
    using namespace mGlobals;
    releaseSounds();
    sTheFont.clear();
    iTheFontSize = 0;
    bColoringWinIsOpen = false;
    iRememberPageNumber = 0;
    bCurrColorWinOpen = false;
    bDarkerWinOpen = false;
    bLighterCWinOpen = false;
    bSoundOn = false;
    bStaticToneForColor = false;
    bUseRandomTone = false;
    bUseRandomInstrument = false;
    bPlay = false;
    bPrintOK = false;
    bSpeechAvailable = false;
    iTone = 0;
    iInstrument = 0;
    Random::setSource({});
    PictureResource::forgetAll();
    TextResource::forgetAll();
    constexpr std::chrono::hours kNever{1};
    Window::setResizeSettleTime(kNever);
    wColoringPages::setNoteTimerPeriod(kNever);
}

// Runs the note timer's ticks, as the timer would, until it stops: the note
// asked for starts at the first and stops at the second. Returns the number
// of ticks it took.
inline int tickNotes(wColoringPages& window)
{
    int ticks = 0;
    while (window.Timer2.isActive() && ticks < 10) {
        window.Timer2_Action();
        ++ticks;
    }
    return ticks;
}
