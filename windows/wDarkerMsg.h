#pragma once

#include "windows/TipWindow.h"

// The tip that explains the D label: how to darken the selected color.
class wDarkerMsg : public TipWindow
{
    Q_OBJECT

public:
    wDarkerMsg();
};
