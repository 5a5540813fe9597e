#pragma once

#include "coloring_window/tools/FillHistory.h"
#include "platform/NotePlayer.h"
#include "platform/Window.h"

#include <QImage>
#include <QRgb>
#include <QTimer>
#include <array>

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

    // Working state of the coloring in progress.
    QRgb cClickedColor = 0;
    QRgb cSelectedColor = 0;
    QString sFileName;
    int iPageNumber = 0;
    int imyYPos = 0;
    QImage q;
    QImage q3;
    bool bReady1 = false;
    int iScreenSizeW = 0;
    int iScreenSizeH = 0;
    int iScreenSizeWNew = 0;
    int iScreenSizeHNew = 0;
    QRgb cClickedColor2 = 0;
    int iPageNumberWas = 0;
    bool bRandomClicked = false;
    // The fills made on the page on screen, for Ctrl+Z to take back; forgotten
    // with the coloring when the page changes or the window closes.
    FillHistory fillHistory;

    // Controls.
    Canvas* Canvas1 = nullptr;
    BevelButton* bbPrevious = nullptr;
    BevelButton* bbNext = nullptr;
    Label* stCaption = nullptr;
    Oval* ovlCurrentColor = nullptr;
    Label* StaticText1 = nullptr;
    Label* StaticText2 = nullptr;
    BevelButton* BevelButton1 = nullptr;
    NotePlayer NotePlayer1;
    QTimer Timer2;
    QSlider* slidePageChange = nullptr;
    Label* stPage = nullptr;
    std::array<Canvas*, kWellCount> cvColorWell{};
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
    void waitForPage();
    bool scaledPageIsCurrent() const;
    // The color shown on the canvas at `point`; `onCanvas` tells whether the
    // point lies on the canvas at all.
    QRgb canvasPixel(QPoint point, bool* onCanvas) const;
};
