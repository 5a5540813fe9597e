#pragma once

#include "windows/TipWindow.h"

// The tip that explains the L label: how to lighten the selected color.
class wLighterMsg : public TipWindow
{
    Q_OBJECT

public:
    wLighterMsg();
};
