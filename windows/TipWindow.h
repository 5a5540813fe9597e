#pragma once

#include "platform/Window.h"

class Canvas;
class Label;
class QPushButton;

// A small window that explains one of the color controls of the coloring
// window: a picture, a one-sentence message read aloud when it opens, and OK.
// Its open flag in the globals is true exactly while it is open.
class TipWindow : public Window
{
    Q_OBJECT

public:
    struct Design
    {
        QString message;
        QString name; // what screen readers call the window
        int labelTop;
        int labelHeight;
        Qt::Alignment alignment;
        bool buttonBeforeLabel; // tab order
    };

    TipWindow(const Design& design, bool& openFlag);

    Canvas* Canvas1 = nullptr;          // the picture beside the message
    Label* StaticText1 = nullptr;       // the message, read aloud when the tip opens
    QPushButton* PushButton1 = nullptr; // OK: closes the tip

    void Event_Open() override;
    void Event_EnableMenuItems(MenuItems& items) override;
    void PushButton1_Action();

private:
    bool& m_openFlag;
};
