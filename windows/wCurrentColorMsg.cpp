/*
 * Sets up the centred current-color tip and binds it to its own open flag in the globals.
 */
#include "wCurrentColorMsg.h"

#include "app/mGlobals.h"

wCurrentColorMsg::wCurrentColorMsg()
    : TipWindow({QStringLiteral("This circle displays the currently selected color."), QStringLiteral("Current color tip"), 36, 22, Qt::AlignHCenter, false}, mGlobals::bCurrColorWinOpen)
{
}
