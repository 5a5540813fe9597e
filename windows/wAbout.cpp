/*
 * Builds the About window: a banner backdrop and a framed white box holding four credit lines,
 * centred on the primary screen. The developer credit gets its text at construction. The other
 * three lines are created empty and are filled in Event_Open, after each one switches to the
 * user's font face. The last line shows the product web address in red and underlined, with a hand
 * cursor, and releasing the mouse on it opens that address through ShowURL.
 */
#include "wAbout.h"

#include "app/ProductInfo.h"
#include "app/mGlobals.h"
#include "platform/Label.h"
#include "platform/ShowURL.h"
#include "resources/Resources.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Size each credit line gets at construction. Event_Open keeps this size and changes only the
// face.
constexpr int kDesignTextSize = 10;

// Makes one credit line, aligned left and centred vertically, in the design face and size. Callers
// add colour or link styling afterwards.
Label* makeCreditLine(const QString& text, QWidget* parent)
{
    auto* label = new Label(text, parent);
    label->setFontFace(QStringLiteral("Geneva"), kDesignTextSize);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

wAbout::wAbout()
    : Window(QSize(600, 395))
{
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setFixedContentSize(QSize(600, 395));
    setBackColor(Qt::white);
    setBackdrop(banner());

    Rectangle1 = new QFrame(content());
    Rectangle1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Rectangle1->setLineWidth(1);
    QPalette palette = Rectangle1->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    Rectangle1->setPalette(palette);
    Rectangle1->setAutoFillBackground(true);
    // The box spans y 240 to 378. The four 20-pixel lines below sit 22 pixels apart, from y 262 to
    // 347, so they fall inside it.
    place(Rectangle1, QRect(34, 240, 348, 139), LockLeft | LockTop);

    StaticText5 = makeCreditLine(QString::fromUtf8(kDeveloperCredit), content());
    place(StaticText5, QRect(40, 262, 337, 20), LockLeft | LockTop);
    StaticText1 = makeCreditLine(QString(), content());
    place(StaticText1, QRect(40, 284, 337, 20), LockLeft | LockTop);
    StaticText3 = makeCreditLine(QString(), content());
    place(StaticText3, QRect(40, 306, 337, 20), LockLeft | LockTop);

    StaticText4 = makeCreditLine(QString(), content());
    StaticText4->setTextColor(QColor(255, 0, 0));
    QFont linkFont = StaticText4->font();
    linkFont.setUnderline(true);
    StaticText4->setFont(linkFont);
    StaticText4->setCursor(Qt::PointingHandCursor);
    StaticText4->setAccessibleRole(QAccessible::Link);
    StaticText4->setAccessibleDescription(QStringLiteral("Opens the Glimmerpage web page in the web browser."));
    place(StaticText4, QRect(40, 328, 337, 20), LockLeft | LockTop);
    // The press handler's result is passed back to the label; the release handler does the work.
    StaticText4->MouseDown = [this](QPoint p) { return StaticText4_MouseDown(p); };
    StaticText4->MouseUp = [this](QPoint p) { StaticText4_MouseUp(p); };

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void wAbout::Event_Open()
{
    // Each of the three lines takes the user's font face at its current size before its text is
    // set.
    StaticText1->setFontFace(mGlobals::sTheFont, StaticText1->font().pixelSize());
    StaticText1->setText(QString::fromUtf8(kIllustratorCredit));
    StaticText3->setFontFace(mGlobals::sTheFont, StaticText3->font().pixelSize());
    StaticText3->setText(QString::fromUtf8(kRightsNotice));
    StaticText4->setFontFace(mGlobals::sTheFont, StaticText4->font().pixelSize());
    StaticText4->setText(productWebAddress());
}

// Takes every press on the address line; nothing happens until the release.
bool wAbout::StaticText4_MouseDown(QPoint)
{
    return true;
}

void wAbout::StaticText4_MouseUp(QPoint)
{
    // The address comes from productWebAddress again, not from the label text. The two match
    // because Event_Open filled the label from the same call.
    ShowURL(productWebAddress());
}
