/*
 * Builds one tip window from the Design record its subclass passes in: a picture, a wrapped
 * message and an OK button, centred on the primary screen. The constructor binds the caller's bool
 * by reference. Event_Open sets that bool true and OK sets it false, so the flag follows whether
 * this tip is showing. Opening also switches the message to the user's font and, when speech
 * exists and sound is on, reads the message aloud.
 */
#include "TipWindow.h"

#include "app/MenuBar1.h"
#include "app/mGlobals.h"
#include "platform/BoxFrame.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/Speech.h"
#include "resources/Resources.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

TipWindow::TipWindow(const Design& design, bool& openFlag)
    : Window(QSize(470, 120))
    , m_openFlag(openFlag)
{
    // A box with a drop shadow and no title bar; it stays over the coloring
    // window until OK or a click back in the coloring window closes it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAccessibleName(design.name);
    new BoxFrame(this);
    setFixedContentSize(QSize(470, 120));
    setBackColor(Qt::white);
    // Puts the middle of the window on the middle of the usable area of the primary screen, so a
    // 470-wide tip on a 1920-wide area starts near x 725. With no primary screen the window keeps
    // its default place.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    Canvas1 = new Canvas(content());
    Canvas1->setBackdrop(pMsgIcon());
    Canvas1->setAccessibleName(QStringLiteral("A hand pointing at the tip"));
    Canvas1->setAccessibleRole(QAccessible::Graphic);
    place(Canvas1, QRect(2, 7, 118, 107), LockLeft | LockTop);

    StaticText1 = new Label(design.message, content());
    StaticText1->setFontFace(font().family(), 12);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(design.alignment | Qt::AlignTop);
    place(StaticText1, QRect(124, design.labelTop, 337, design.labelHeight), LockLeft | LockTop);

    PushButton1 = new QPushButton(QStringLiteral("OK"), content());
    QFont buttonFont = PushButton1->font();
    buttonFont.setPixelSize(12);
    PushButton1->setFont(buttonFont);
    PushButton1->setDefault(true);
    PushButton1->setAutoDefault(true);
    place(PushButton1, QRect(344, 84, 80, 20), LockLeft | LockTop);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    // With buttonBeforeLabel set, Tab goes from OK to the message; otherwise the default tab order
    // is left as it is.
    if (design.buttonBeforeLabel)
        setTabOrder(PushButton1, StaticText1);
    // OK holds the focus first, so keyboard input lands on it as soon as the tip appears.
    PushButton1->setFocus();
}

void TipWindow::Event_Open()
{
    // The constructor used the widget's own font family. At open time the user's font replaces it,
    // and the size set in the constructor is kept.
    StaticText1->setFontFace(mGlobals::sTheFont, StaticText1->font().pixelSize());
    m_openFlag = true;
    // Speech is tried only when the platform offers it and the user has sound on.
    if (mGlobals::bSpeechAvailable && mGlobals::bSoundOn)
        Speech::Speak(StaticText1->text(), true);
}

void TipWindow::Event_EnableMenuItems(MenuItems& items)
{
    // Only Quit is switched on here; other items keep whatever state they already have.
    items.FileQuit = true;
}

void TipWindow::PushButton1_Action()
{
    // The window closes first and the flag is cleared after, so the flag reads false once the tip
    // is gone.
    close();
    m_openFlag = false;
}
