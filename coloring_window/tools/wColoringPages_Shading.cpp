/*
 * Handles the D and L keys that shade the selected color, and the two letter labels beside the
 * current-color oval. Hovering over a label makes it bold, leaving makes it plain, and a click
 * shows the darker or lighter tip window.
 */
#include "coloring_window/wColoringPages.h"

#include "app/mGlobals.h"
#include "coloring_window/tools/Shading.h"
#include "platform/Label.h"
#include "platform/Oval.h"
#include "platform/SingleWindow.h"
#include "windows/wDarkerMsg.h"
#include "windows/wLighterMsg.h"

bool wColoringPages::Event_KeyDown(const QString& key)
{
    // The step starts from the color the oval shows, and the result goes to both the oval and
    // cSelectedColor, so the two match after any shade key.
    const QRgb shown = ovlCurrentColor->FillColor();
    bool darker = false;
    if (!isShadeKey(key, &darker))
        return true;
    const QRgb shaded = shadeColor(shown, darker);
    if (mGlobals::bSoundOn)
        mGlobals::mRandomTone();
    ovlCurrentColor->setFillColor(shaded);
    cSelectedColor = shaded;
    return true;
}

bool wColoringPages::StaticText1_MouseDown(QPoint)
{
    return true;
}

void wColoringPages::StaticText1_MouseEnter()
{
    StaticText1->setBold(true);
}

void wColoringPages::StaticText1_MouseExit()
{
    StaticText1->setBold(false);
}

void wColoringPages::StaticText1_MouseUp(QPoint)
{
    SingleWindow<wDarkerMsg>::Show();
}

bool wColoringPages::StaticText2_MouseDown(QPoint)
{
    return true;
}

void wColoringPages::StaticText2_MouseEnter()
{
    StaticText2->setBold(true);
}

void wColoringPages::StaticText2_MouseExit()
{
    StaticText2->setBold(false);
}

void wColoringPages::StaticText2_MouseUp(QPoint)
{
    SingleWindow<wLighterMsg>::Show();
}
