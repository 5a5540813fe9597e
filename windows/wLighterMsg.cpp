#include "wLighterMsg.h"

#include "app/mGlobals.h"

wLighterMsg::wLighterMsg()
    : TipWindow({QStringLiteral("Tap the L key on your keyboard to LIGHTEN the currently selected color."), QStringLiteral("Lighter tip"), 27, 44, Qt::AlignLeft, true}, mGlobals::bLighterCWinOpen)
{
}
