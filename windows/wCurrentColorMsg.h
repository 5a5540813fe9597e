#pragma once

#include "windows/TipWindow.h"

// The tip that explains the circle that shows the selected color.
class wCurrentColorMsg : public TipWindow
{
    Q_OBJECT

public:
    wCurrentColorMsg();
};
