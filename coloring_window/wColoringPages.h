#pragma once

#include "coloring_window/tools/FillHistory.h"
#include "platform/NotePlayer.h"
#include "platform/Window.h"

#include <QImage>
#include <QRgb>
#include <QTimer>
#include <array>
#include <chrono>
#include <optional>

class BevelButton;
class Canvas;
class Label;
class Oval;
class QPainter;
class QShortcut;
class QSlider;

// The main window: the page canvas, the crayon column, the current-color
// circle with its D and L labels, and the page controls under the canvas.
class wColoringPages : public Window
{
    Q_OBJECT

public:
    static constexpr int kDesignWidth = 895;
    static constexpr int kDesignHeight = 685;
    static constexpr int kPageWidth = 3200;
    static constexpr int kPageHeight = 2400;
    static constexpr int kWellCount = 11;

    wColoringPages();
    ~wColoringPages() override;

    // The note timer's period for windows made from now on (100 ms); tests
    // set it long and run the timer's ticks themselves.
    static void setNoteTimerPeriod(std::chrono::milliseconds period);

    // Working state of the coloring in progress.
    QRgb cClickedColor = 0;       // the color seen on the canvas where the page was last clicked
    QRgb cSelectedColor = 0;      // the color the next fill uses: the crayon's, shaded by D and L
    QString sFileName;            // file name of the page on screen, "p1.bmp" to "p100.bmp"
    int iPageNumber = 0;          // the page on screen, 1 to 100
    int imyYPos = 0;              // canvas y of the last click that moved the click note up or down
    QImage q;                     // the page picture scaled to the canvas, as drawn there
    QImage q3;                    // the page picture being colored, 3200 by 2400; drawn scaled on the canvas
    bool bReady1 = false;         // the page picture has been loaded; the page change waits for it
    int iScreenSizeW = 0;         // the window's width at the last size change
    int iScreenSizeH = 0;         // the window's height at the last size change
    int iScreenSizeWNew = 0;      // how much wider the window became at the last size change
    int iScreenSizeHNew = 0;      // how much taller the window became at the last size change
    QRgb cClickedColor2 = 0;      // the page picture's color at the point that was last clicked
    int iPageNumberWas = 0;       // the page shown before the page change in progress
    bool bRandomClicked = false;  // the page change in progress comes from RANDOM
    // The fills made on the page on screen, for Ctrl+Z to take back; forgotten
    // with the coloring when the page changes or the window closes.
    FillHistory fillHistory;

    // Controls.
    Canvas* Canvas1 = nullptr;               // the page canvas, where a click fills an area
    BevelButton* bbPrevious = nullptr;       // the "<" button: the page before
    BevelButton* bbNext = nullptr;           // the ">" button: the next page
    Label* stCaption = nullptr;              // the caption under the page, read aloud when clicked
    Oval* ovlCurrentColor = nullptr;         // the circle showing the selected color; a click opens its tip
    Label* StaticText1 = nullptr;            // the "D" label: a click opens the darker tip
    Label* StaticText2 = nullptr;            // the "L" label: a click opens the lighter tip
    BevelButton* BevelButton1 = nullptr;     // the RANDOM button: a surprise page
    NotePlayer NotePlayer1;                  // plays the notes of clicks, crayons and shade keys
    QTimer Timer2;                           // the note timer: starts a note asked for, stops it a tick later
    QSlider* slidePageChange = nullptr;      // the page slider, 1 to 100; every page change goes through it
    Label* stPage = nullptr;                 // "Page x of 100", beside RANDOM
    std::array<Canvas*, kWellCount> cvColorWell{}; // the crayon wells, red at the top to black at the bottom
    // Ctrl+Z while this window is in front: takes back the last fill.
    QShortcut* scUndoFill = nullptr;

    // Window events.
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_Activate() override;
    void Event_Resized() override;
    void Event_Resizing() override;
    void Event_Close() override;

    // Control handlers.
    bool Canvas1_MouseDown(QPoint point);
    void Canvas1_MouseUp(QPoint point);
    void Canvas1_Paint(QPainter& g);
    void bbPrevious_Action();
    void bbNext_Action();
    void BevelButton1_Action();
    void slidePageChange_ValueChanged();
    bool stCaption_MouseDown(QPoint point);
    void stCaption_MouseUp(QPoint point);
    bool ovlCurrentColor_MouseDown(QPoint point);
    void ovlCurrentColor_MouseUp(QPoint point);
    bool StaticText1_MouseDown(QPoint point);
    void StaticText1_MouseEnter();
    void StaticText1_MouseExit();
    void StaticText1_MouseUp(QPoint point);
    bool StaticText2_MouseDown(QPoint point);
    void StaticText2_MouseEnter();
    void StaticText2_MouseExit();
    void StaticText2_MouseUp(QPoint point);
    bool cvColorWell_MouseDown(int index, QPoint point);
    void cvColorWell_MouseUp(int index, QPoint point);
    void Timer2_Action();
    void scUndoFill_Activated();

    // Menu commands handled by this window.
    void AddMenuHandlers();
    void Event_EnableMenuItems(MenuItems& items) override;
    void _FileClose_Action();
    // Prints the page with its coloring; reports the command as not handled.
    bool _FilePrint_Action();

    // Page book.
    void mMacLoadPicture();
    QImage mMacGetUnnumbered(const QString& fileName);
    bool mCheckPixel(int x, int y, const QString& code) const;
    bool mVerify() const;
    void mSetCaption();

    // Drawing: with no painter the page is drawn on the canvas at once.
    void mRedraw(QPainter* g);
    void mDrawBackground();

private:
    void Layout();
    void CreateControls();
    // Waits until the page picture is loaded; false when the window closed meanwhile.
    bool waitForPage();
    bool scaledPageIsCurrent() const;
    // The color shown on the canvas at `point`; `onCanvas` tells whether the
    // point lies on the canvas at all.
    QRgb canvasPixel(QPoint point, bool* onCanvas) const;
    // The click's note: stepped by the height of a release on the page when
    // `releaseY` is given. False when the window closed while a random note
    // was drawn.
    bool playClickNote(std::optional<int> releaseY);
};
