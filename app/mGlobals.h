#pragma once

#include "platform/Sound.h"

#include <QString>
#include <memory>

// The program-wide globals, shared by the windows. They are created false, 0,
// empty or with no object; the application's open step gives them their start
// values.
namespace mGlobals {

inline QString sTheFont;
inline int iTheFontSize = 0;
inline bool bColoringWinIsOpen = false;
inline int iRememberPageNumber = 0;
inline bool bCurrColorWinOpen = false;
inline bool bDarkerWinOpen = false;
inline bool bLighterCWinOpen = false;
inline bool bSoundOn = false;
inline bool bStaticToneForColor = false;
inline bool bUseRandomTone = false;
inline bool bUseRandomInstrument = false;
inline bool bPlay = false;
inline bool bPrintOK = false;
inline bool bSpeechAvailable = false;
inline int iTone = 0;
inline int iInstrument = 0;

inline std::unique_ptr<Sound> chime;
inline std::unique_ptr<Sound> sndStartProg;
inline std::unique_ptr<Sound> sndPageForward;
inline std::unique_ptr<Sound> sndPageBack;
inline std::unique_ptr<Sound> sndRandom;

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
