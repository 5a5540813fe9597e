#include "App.h"

#include "app/ProductInfo.h"
#include "app/mGlobals.h"
#include "platform/MessageQuit.h"
#include "platform/SystemVersion.h"

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Glimmerpage"));
    setApplicationVersion(QStringLiteral(GLIMMERPAGE_VERSION));
}

App::~App()
{
    mGlobals::releaseSounds();
}

bool systemVersionRefused(std::optional<int> version)
{
    return version && *version < kMinimumSystemVersion;
}

QString minimumSystemMessage()
{
    return QStringLiteral("This program requires Mac OS X 10.5 or higher.  "
                          "Find versions of this program for other or older systems at ")
        + productWebAddress();
}

void App::Event_Open()
{
    using namespace mGlobals;
    sTheFont = QStringLiteral("Arial");
    iTheFontSize = 12;
    if (systemVersionRefused(GestaltSystemVersion()))
        MsgBoxAndQuit(minimumSystemMessage());
    bColoringWinIsOpen = false;
    iRememberPageNumber = 1;
    bCurrColorWinOpen = false;
    bDarkerWinOpen = false;
    bLighterCWinOpen = false;
    bUseRandomTone = false;
    bStaticToneForColor = true;
    bSoundOn = true;
    bPrintOK = true;
    bPlay = false;
    bUseRandomInstrument = false;
    mRandomInstrument();
    bSpeechAvailable = true;
    mLoadChimeSound();
    mLoadStartProgSound();
    mLoadPageForwardSound();
    mLoadRandomSound();
    mLoadPageBackSound();
}
