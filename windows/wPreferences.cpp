/*
 * Builds the Preferences window: a red band at the left and a single Sound check box, centred on
 * the primary screen. Event_Open copies the global sound setting into the box. Each toggle writes
 * the box back to that global, and turning sound off also stops speech.
 */
#include "wPreferences.h"

#include "app/mGlobals.h"
#include "platform/Speech.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

wPreferences::wPreferences()
    : Window(QSize(320, 100))
{
    setWindowTitle(QStringLiteral("Preferences"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setFixedContentSize(QSize(320, 100));
    setBackColor(Qt::white);

    // Reaches past the left, top and bottom edges: a red band down the left.
    Rectangle1 = new QFrame(content());
    Rectangle1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Rectangle1->setLineWidth(1);
    QPalette palette = Rectangle1->palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 0));
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Rectangle1->setPalette(palette);
    Rectangle1->setAutoFillBackground(true);
    // Spans x -56 to 43 of the content, so only its right 44 pixels show. Its 272-pixel height
    // runs well past the 100-pixel window.
    place(Rectangle1, QRect(-56, -2, 100, 272), LockLeft | LockTop);

    CheckBox1 = new QCheckBox(QStringLiteral("Sound"), content());
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    CheckBox1->setFont(font);
    CheckBox1->setChecked(false);
    place(CheckBox1, QRect(122, 38, 100, 20), LockLeft | LockTop);
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1_Action(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void wPreferences::Event_Open()
{
    QFont font = CheckBox1->font();
    // Only the face follows the user's font; the 12-pixel size from the constructor stays.
    font.setFamily(mGlobals::sTheFont);
    CheckBox1->setFont(font);
    // If this changes the box, toggled fires and CheckBox1_Action writes the same value back; a
    // change to off also stops speech.
    CheckBox1->setChecked(mGlobals::bSoundOn);
}

void wPreferences::CheckBox1_Action()
{
    mGlobals::bSoundOn = CheckBox1->isChecked();
    // Silent means silent at once: a sentence being read or still being
    // prepared is not heard.
    if (!mGlobals::bSoundOn)
        Speech::Stop();
}
