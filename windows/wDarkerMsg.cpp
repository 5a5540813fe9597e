/*
 * Sets up the left-aligned darker tip, with OK first in tab order, bound to its open flag.
 */
#include "wDarkerMsg.h"

#include "app/mGlobals.h"

wDarkerMsg::wDarkerMsg()
    : TipWindow({QStringLiteral("Tap the D key on your keyboard to DARKEN the currently selected color."), QStringLiteral("Darker tip"), 27, 44, Qt::AlignLeft, true}, mGlobals::bDarkerWinOpen)
{
}
