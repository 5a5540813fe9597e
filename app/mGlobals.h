#pragma once

#include "platform/Sound.h"

#include <QString>
#include <memory>

// The program-wide globals, shared by the windows. They are created false, 0,
// empty or with no object; the application's open step gives them their start
// values.
namespace mGlobals {

inline QString sTheFont;                  // the font of every window's texts
inline int iTheFontSize = 0;              // the size of the help window's texts
inline bool bColoringWinIsOpen = false;   // the coloring window is open
inline int iRememberPageNumber = 0;       // the page shown when the coloring window was last closed
inline bool bCurrColorWinOpen = false;    // the current-color tip is open
inline bool bDarkerWinOpen = false;       // the darker ("D") tip is open
inline bool bLighterCWinOpen = false;     // the lighter ("L") tip is open
inline bool bSoundOn = false;             // the Sound switch: sounds, notes and speech
inline bool bStaticToneForColor = false;  // notes follow the crayons and the click height, not steps
inline bool bUseRandomTone = false;       // stepped notes are drawn at random instead
inline bool bUseRandomInstrument = false; // each page change draws an instrument at random
inline bool bPlay = false;                // a note was asked for and the note timer has not started it yet
inline bool bPrintOK = false;             // printing is possible
inline bool bSpeechAvailable = false;     // texts can be read aloud
inline int iTone = 0;                     // the MIDI note the next note plays
inline int iInstrument = 0;               // the note player's instrument, General MIDI from 1

inline std::unique_ptr<Sound> chime;          // aSound.wav: the coloring window has opened
inline std::unique_ptr<Sound> sndStartProg;   // dSound.wav: loaded and checked at start-up, played nowhere
inline std::unique_ptr<Sound> sndPageForward; // cSound.wav: the page turns forward
inline std::unique_ptr<Sound> sndPageBack;    // bSound.wav: the page turns back
inline std::unique_ptr<Sound> sndRandom;      // eSound.wav: RANDOM was pressed

// Sound loaders: each fills its global from its file in the bundle, or shows
// "Program resources damaged. [code]" and ends the program.
void mLoadChimeSound();
void mLoadStartProgSound();
void mLoadPageForwardSound();
void mLoadRandomSound();
void mLoadPageBackSound();

// Note rules.
void mPlayTone();
void mRandomTone();
void mRandomInstrument();

// New while the coloring window is open behind another window.
void mFileNewOptionA();

// Releases the sound objects; they must go before the application object.
void releaseSounds();

} // namespace mGlobals
