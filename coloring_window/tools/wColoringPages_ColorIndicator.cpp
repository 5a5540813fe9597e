/*
 * A click on the current-color oval shows the wCurrentColorMsg tip window through SingleWindow.
 */
#include "coloring_window/wColoringPages.h"

#include "platform/SingleWindow.h"
#include "windows/wCurrentColorMsg.h"

bool wColoringPages::ovlCurrentColor_MouseDown(QPoint)
{
    return true;
}

void wColoringPages::ovlCurrentColor_MouseUp(QPoint)
{
    SingleWindow<wCurrentColorMsg>::Show();
}
