/*
 * Opens, activates, resizes and closes the coloring window, and wires its menu commands. Opening
 * sets the starting state for page 1, asks for the picture, then lets the framework run until the
 * load sets bReady1, and only then draws, sets the caption and chimes. Each resize grows or
 * shrinks the canvas by the change in window size since the last event, then redraws. Closing
 * drops the page pictures and the fill history and silences notes and speech; File Close also
 * stores the page number first.
 */
#include "wColoringPages.h"

#include "app/MenuBar1.h"
#include "app/mGlobals.h"
#include "coloring_window/pages/PageTable.h"
#include "platform/Color.h"
#include "platform/BevelButton.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/Oval.h"
#include "platform/SingleWindow.h"
#include "platform/Speech.h"
#include "platform/Yield.h"
#include "sound/SoundEffects.h"
#include "sound/ToneRules.h"
#include "windows/wCurrentColorMsg.h"
#include "windows/wDarkerMsg.h"
#include "windows/wLighterMsg.h"

#include <QSlider>

using namespace mGlobals;

void wColoringPages::Event_Open()
{
    mDrawBackground();
    bReady1 = false;
    bRandomClicked = false;
    for (Label* label : {stCaption, stPage})
        label->setFontFace(sTheFont, label->font().pixelSize());
    for (BevelButton* button : {bbNext, bbPrevious})
        button->setFontFace(sTheFont, button->font().pixelSize());
    // Starting from the design size makes the first resize measure its change against 895 by 685;
    // before this runs, both resize handlers see zero and do nothing.
    iScreenSizeW = kDesignWidth;
    iScreenSizeH = kDesignHeight;
    bColoringWinIsOpen = true;
    iPageNumber = 1;
    bbPrevious->setEnabled(false);
    stPage->setText(pageCounterText(iPageNumber));
    setWindowTitle(QStringLiteral("Glimmerpage"));
    cClickedColor = RGB(0, 0, 0);
    cSelectedColor = RGB(255, 255, 255);
    ovlCurrentColor->setFillColor(cSelectedColor);
    setBackColor(QColor::fromRgb(cSelectedColor));
    mMacLoadPicture();
    // If the window closed while waiting, drawing, the caption and the chime are skipped.
    if (!waitForPage())
        return;
    mRedraw(nullptr);
    mSetCaption();
    playChime();
}

// Keeps the event loop turning until the load sets bReady1, checking through the QPointer after
// each turn whether the window is still open; bReady1 is reset so that the next wait waits for the
// next load.
bool wColoringPages::waitForPage()
{
    const QPointer<Window> self(this);
    while (!bReady1) {
        YieldToFramework();
        if (!isOpen(self))
            return false;
    }
    bReady1 = false;
    return true;
}

void wColoringPages::Event_Activate()
{
    // Each tip window that was flagged open is closed, and its flag is cleared even when no such
    // tip exists any more.
    if (bCurrColorWinOpen) {
        if (auto* tip = SingleWindow<wCurrentColorMsg>::existing())
            tip->close();
        bCurrColorWinOpen = false;
    }
    if (bDarkerWinOpen) {
        if (auto* tip = SingleWindow<wDarkerMsg>::existing())
            tip->close();
        bDarkerWinOpen = false;
    }
    if (bLighterCWinOpen) {
        if (auto* tip = SingleWindow<wLighterMsg>::existing())
            tip->close();
        bLighterCWinOpen = false;
    }
}

void wColoringPages::Event_Resizing()
{
    if (iScreenSizeW == 0)
        return; // not opened yet: the open step lays out the design size
    // Example: widening from 895 to 995 makes iScreenSizeWNew 100 and widens the canvas by 100;
    // storing the new size makes the next event measure only its own change.
    iScreenSizeHNew = Height() - iScreenSizeH;
    iScreenSizeWNew = Width() - iScreenSizeW;
    Canvas1->resize(Canvas1->width() + iScreenSizeWNew, Canvas1->height() + iScreenSizeHNew);
    iScreenSizeH = Height();
    iScreenSizeW = Width();
    mDrawBackground();
    mRedraw(nullptr);
}

void wColoringPages::Event_Resized()
{
    if (iScreenSizeW == 0)
        return;
    iScreenSizeHNew = Height() - iScreenSizeH;
    iScreenSizeWNew = Width() - iScreenSizeW;
    Canvas1->resize(Canvas1->width() + iScreenSizeWNew, Canvas1->height() + iScreenSizeHNew);
    // Only the finished resize stretches the page slider to the canvas's new width.
    slidePageChange->resize(Canvas1->width(), slidePageChange->height());
    slidePageChange->update();
    iScreenSizeH = Height();
    iScreenSizeW = Width();
    mDrawBackground();
    mRedraw(nullptr);
}

void wColoringPages::Event_Close()
{
    bColoringWinIsOpen = false;
    // The page pictures go with the window now, not when Qt gets round to
    // deleting it: New opens the next window at once.
    q = QImage();
    q3 = QImage();
    fillHistory.clear();
    // A note asked for or sounding must not outlive the window that plays it.
    Timer2.stop();
    bPlay = false;
    // Every tone from kLowestTone to kHighestTone is played with velocity zero, so no note keeps
    // sounding.
    for (int note = kLowestTone; note <= kHighestTone; ++note)
        NotePlayer1.PlayNote(note, 0);
    // Nor may the caption being read or still being prepared.
    Speech::Stop();
}

void wColoringPages::AddMenuHandlers()
{
    // Print passes on its own result; Close always reports the command as handled.
    addMenuHandler(QStringLiteral("FilePrint"), [this] { return _FilePrint_Action(); });
    addMenuHandler(QStringLiteral("FileClose"), [this] {
        _FileClose_Action();
        return true;
    });
}

void wColoringPages::Event_EnableMenuItems(MenuItems& items)
{
    items.FilePrint = true;
    items.FileClose = true;
    // New stays disabled while this window sets the menus.
    items.FileNew = false;
}

void wColoringPages::_FileClose_Action()
{
    // The page on screen is kept in iRememberPageNumber before the window closes.
    iRememberPageNumber = iPageNumber;
    close();
}
