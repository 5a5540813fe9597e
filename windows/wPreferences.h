#pragma once

#include "platform/Window.h"

class QCheckBox;
class QFrame;

// The preferences window: the Sound check box is the master switch for
// sounds, notes and speech for the rest of the run.
class wPreferences : public Window
{
    Q_OBJECT

public:
    wPreferences();

    QFrame* Rectangle1 = nullptr;   // the red band down the left edge
    QCheckBox* CheckBox1 = nullptr; // the Sound switch

    void Event_Open() override;
    void CheckBox1_Action();
};
