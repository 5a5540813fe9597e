/*
 * Builds the help window: a read-only text pane on the right, a column of topic links on the left
 * with a picture under them, and the product web address below the pane. Each kTopics entry ties
 * together a member label, its caption, its row and the function that yields its text, and both
 * the constructor and Event_Open walk that same table. A press on a topic is taken, and the
 * release loads that topic's text into the pane; the address line opens the web page. Event_Open
 * applies the user's font and size and puts the first help text back into the pane.
 */
#include "wHelp.h"

#include "app/MenuBar1.h"
#include "app/ProductInfo.h"
#include "app/mGlobals.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/ShowURL.h"
#include "resources/Resources.h"

#include <QTextEdit>

namespace {

constexpr QColor kLinkColor(255, 0, 0);
constexpr QColor kTopicColor(0, 0, 255);
constexpr int kDesignTextSize = 12;

// One topic row: a pointer to the wHelp member that receives the label, the caption shown, the
// row's top in pixels, and the function called for the text on each release.
struct Topic
{
    Label* wHelp::*label;
    const char* caption;
    int top;
    QString (*text)();
};

// 30 pixels apart, with no gap: an empty row in the list looked like a
// topic gone missing.
const Topic kTopics[] = {
    {&wHelp::StaticText2, "General Information", 32, ReadMeFirstMac1},
    {&wHelp::StaticText3, "System Requirements", 62, ReadMeFirstMac2},
    {&wHelp::StaticText4, "What's new in this version?", 92, ReadMeFirstMac3},
    {&wHelp::StaticText5, "Frequently Asked Questions", 122, ReadMeFirstMac4},
    {&wHelp::StaticText7, "Support", 152, ReadMeFirstMac6},
    {&wHelp::StaticText8, "Use and Distribution", 182, ReadMeFirstMac7},
    {&wHelp::StaticText9, "Other Titles", 212, ReadMeFirstMac8},
};

// Shared look for every clickable line: colour, underline, hand cursor and link role. The caller
// sets the alignment and what a click does.
Label* makeLinkLabel(const QString& text, const QColor& color, QWidget* parent)
{
    auto* label = new Label(text, parent);
    label->setTextColor(color);
    label->setFontFace(label->font().family(), kDesignTextSize);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setCursor(Qt::PointingHandCursor);
    label->setAccessibleRole(QAccessible::Link);
    return label;
}

} // namespace

wHelp::wHelp()
    : Window(QSize(700, 500))
{
    setWindowTitle(QStringLiteral("Help"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setFixedContentSize(QSize(700, 500));
    setBackColor(Qt::white);

    EditField1 = new QTextEdit(content());
    EditField1->setReadOnly(true);
    EditField1->setFrameShape(QFrame::StyledPanel);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical bar stays visible even for a short text, so the wrap width is the same for
    // short and long texts.
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Each paragraph of a help text is one line of its file, wrapped here to
    // the width of the pane.
    EditField1->setLineWrapMode(QTextEdit::WidgetWidth);
    // Also breaks a word that is longer than a whole line, since there is no horizontal scroll bar
    // to reach it.
    EditField1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves focus out of the pane instead of being typed into it.
    EditField1->setTabChangesFocus(true);
    EditField1->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette palette = EditField1->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    // The selection is not shown while the window is in the background.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    EditField1->setPalette(palette);
    QFont textFont = EditField1->font();
    textFont.setPixelSize(kDesignTextSize);
    EditField1->setFont(textFont);
    EditField1->setAccessibleName(QStringLiteral("Help text"));
    // The pane runs from x 201 to 693 and from y 8 to 468. The address line at y 473 sits just
    // below it, across the same width.
    place(EditField1, QRect(201, 8, 493, 461), LockLeft | LockTop);

    // Starts as a dash; Event_Open replaces it with the web address.
    StaticText1 = makeLinkLabel(QStringLiteral("-"), kLinkColor, content());
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    StaticText1->setAccessibleDescription(QStringLiteral("Opens the Glimmerpage web page in the web browser."));
    place(StaticText1, QRect(201, 473, 493, 20), LockLeft | LockTop);
    StaticText1->MouseDown = [this](QPoint p) { return StaticText1_MouseDown(p); };
    StaticText1->MouseUp = [this](QPoint p) { StaticText1_MouseUp(p); };

    // Example: the first entry makes a 175-by-20 label at (20, 32) and stores it in StaticText2.
    // The last entry lands at y 212 and ends at 231.
    for (const Topic& topic : kTopics) {
        Label* label = makeLinkLabel(QString::fromUtf8(topic.caption), kTopicColor, content());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setAccessibleDescription(QStringLiteral("Shows this topic in the help text."));
        place(label, QRect(20, topic.top, 175, 20), LockLeft | LockTop);
        label->MouseDown = [this](QPoint p) { return Topic_MouseDown(p); };
        // The lambda captures the text function, not its result, so the text is fetched again on
        // each release.
        label->MouseUp = [this, text = topic.text](QPoint) { Topic_MouseUp(text()); };
        // Stores the label through the member pointer so each named field holds its own row.
        // Event_Open reads the labels back the same way.
        this->*topic.label = label;
    }

    Canvas1 = new Canvas(content());
    Canvas1->setBackdrop(Tansy());
    Canvas1->setAccessibleName(QStringLiteral("Princess Tansy waving"));
    Canvas1->setAccessibleRole(QAccessible::Graphic);
    place(Canvas1, QRect(31, 274, 132, 176), LockLeft | LockTop);
}

void wHelp::Event_Open()
{
    QFont textFont = EditField1->font();
    textFont.setFamily(mGlobals::sTheFont);
    // Here the size comes from the globals as well as the face, so the pane, the address and every
    // topic follow the user's chosen size.
    textFont.setPixelSize(mGlobals::iTheFontSize);
    EditField1->setFont(textFont);
    StaticText1->setFontFace(mGlobals::sTheFont, mGlobals::iTheFontSize);
    for (const Topic& topic : kTopics)
        (this->*topic.label)->setFontFace(mGlobals::sTheFont, mGlobals::iTheFontSize);
    StaticText1->setText(productWebAddress());
    // Each opening resets the pane to the first help text, whatever topic was shown last.
    EditField1->setPlainText(ReadMeFirstMac0());
}

void wHelp::Event_EnableMenuItems(MenuItems& items)
{
    // Printing is turned off for this window; other items are left as they stand.
    items.FilePrint = false;
}

// Takes the press so that this label's release handler is the one that acts.
bool wHelp::StaticText1_MouseDown(QPoint)
{
    return true;
}

void wHelp::StaticText1_MouseUp(QPoint)
{
    ShowURL(productWebAddress());
}

// Takes every press on a topic; the text changes only on release.
bool wHelp::Topic_MouseDown(QPoint)
{
    return true;
}

void wHelp::Topic_MouseUp(const QString& text)
{
    EditField1->setPlainText(text);
    // Repaints the viewport at once after the text swap, rather than waiting for a later paint.
    EditField1->viewport()->repaint();
}
