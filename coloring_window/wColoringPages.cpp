/*
 * Builds the coloring window: its size limits and centered position, then every control, each
 * wired to its handler through the platform's callback members or Qt signals. The constructor runs
 * Layout, CreateControls and AddMenuHandlers in that order, so the controls exist before the menu
 * handlers are added. The file-scope note timer period is read only when controls are created, so
 * setNoteTimerPeriod affects only windows constructed after the call.
 */
#include "wColoringPages.h"

#include "coloring_window/pages/CaptionFit.h"
#include "coloring_window/pages/CaptionTable.h"
#include "coloring_window/tools/CrayonTable.h"
#include "platform/BevelButton.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/Oval.h"
#include "resources/Resources.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QSlider>

namespace {
// Shared by every window of this class; 100 ms unless setNoteTimerPeriod has changed it.
std::chrono::milliseconds noteTimerPeriod{100};
}

void wColoringPages::setNoteTimerPeriod(std::chrono::milliseconds period)
{
    noteTimerPeriod = period;
}

wColoringPages::wColoringPages()
    : Window(QSize(kDesignWidth, kDesignHeight))
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

wColoringPages::~wColoringPages() = default;

void wColoringPages::Layout()
{
    setBackdrop(backgroundpattern8bit());
    setBackColor(QColor(0xFF, 0x6F, 0xCF));
    // The content area can grow from the design size up to the page size, but no further.
    content()->setMinimumSize(kDesignWidth, kDesignHeight);
    content()->setMaximumSize(kPageWidth, kPageHeight);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    resize(kDesignWidth, kDesignHeight);
    // With no primary screen, the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        // Centered in the screen's available area, which leaves out space the system reserves,
        // such as task bars.
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void wColoringPages::CreateControls()
{
    QWidget* area = content();

    Canvas1 = new Canvas(area);
    Canvas1->setAccessibleName(QStringLiteral("Page"));
    Canvas1->setAccessibleRole(QAccessible::Canvas);
    Canvas1->setAccessibleDescription(QStringLiteral("A click in an area fills it with the selected color."));
    // At 800 by 600 the canvas has the same proportion as the 3200 by 2400 page picture; mapToPage
    // scales clicks by the canvas's current size.
    place(Canvas1, QRect(12, 10, 800, 600), LockTop | LockLeft);
    Canvas1->MouseDown = [this](QPoint p) { return Canvas1_MouseDown(p); };
    Canvas1->MouseUp = [this](QPoint p) { Canvas1_MouseUp(p); };
    Canvas1->Paint = [this](QPainter& g) { Canvas1_Paint(g); };

    bbPrevious = new BevelButton(QStringLiteral("<"), area);
    bbPrevious->setFontFace(font().family(), 18);
    bbPrevious->setAccessibleName(QStringLiteral("Previous page"));
    // Off at the start because the slider begins at page 1; the page change handler sets it after
    // each turn.
    bbPrevious->setEnabled(false);
    place(bbPrevious, QRect(12, 620, 50, 22), LockBottom | LockLeft);
    bbPrevious->Action = [this] { bbPrevious_Action(); };

    bbNext = new BevelButton(QStringLiteral(">"), area);
    bbNext->setFontFace(font().family(), 18);
    bbNext->setAccessibleName(QStringLiteral("Next page"));
    place(bbNext, QRect(758, 620, 50, 22), LockBottom | LockRight);
    bbNext->Action = [this] { bbNext_Action(); };

    stCaption = new Label(QString(), area);
    stCaption->setFontFace(font().family(), kCaptionTextSize);
    stCaption->setAlignment(Qt::AlignCenter);
    // Its name is the caption itself.
    stCaption->setAccessibleRole(QAccessible::Button);
    stCaption->setAccessibleDescription(QStringLiteral("A click reads the caption aloud."));
    // Spans x 245 to 754, between the random button, which ends at 242, and the next button, which
    // starts at 758.
    place(stCaption, QRect(245, 620, 509, 20), LockBottom | LockRight);
    stCaption->MouseDown = [this](QPoint p) { return stCaption_MouseDown(p); };
    stCaption->MouseUp = [this](QPoint p) { stCaption_MouseUp(p); };

    ovlCurrentColor = new Oval(area);
    // White until a crayon or a shade key changes it; the shade keys start from this shown color.
    ovlCurrentColor->setFillColor(qRgb(255, 255, 255));
    ovlCurrentColor->setBorderColor(qRgb(0, 0, 0));
    ovlCurrentColor->setAccessibleName(QStringLiteral("Current color"));
    ovlCurrentColor->setAccessibleRole(QAccessible::Button);
    ovlCurrentColor->setAccessibleDescription(QStringLiteral("Shows the color the next fill uses. A click opens a tip about it."));
    place(ovlCurrentColor, QRect(846, 660, 20, 20), LockRight);
    ovlCurrentColor->MouseDown = [this](QPoint p) { return ovlCurrentColor_MouseDown(p); };
    ovlCurrentColor->MouseUp = [this](QPoint p) { ovlCurrentColor_MouseUp(p); };

    StaticText1 = new Label(QStringLiteral("D"), area);
    StaticText1->setFontFace(QStringLiteral("Arial"), 10);
    StaticText1->setBold(true);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setAccessibleName(QStringLiteral("D: darker"));
    StaticText1->setAccessibleRole(QAccessible::Button);
    StaticText1->setAccessibleDescription(QStringLiteral("The D key darkens the selected color. A click opens a tip about it."));
    // D spans 829 to 841 and L spans 871 to 883, leaving five pixels on each side of the oval at
    // 846 to 866.
    place(StaticText1, QRect(829, 664, 12, 12), LockRight);
    StaticText1->MouseDown = [this](QPoint p) { return StaticText1_MouseDown(p); };
    StaticText1->MouseUp = [this](QPoint p) { StaticText1_MouseUp(p); };
    StaticText1->MouseEnter = [this] { StaticText1_MouseEnter(); };
    StaticText1->MouseExit = [this] { StaticText1_MouseExit(); };

    StaticText2 = new Label(QStringLiteral("L"), area);
    StaticText2->setFontFace(QStringLiteral("Arial"), 10);
    StaticText2->setBold(true);
    StaticText2->setAlignment(Qt::AlignCenter);
    StaticText2->setAccessibleName(QStringLiteral("L: lighter"));
    StaticText2->setAccessibleRole(QAccessible::Button);
    StaticText2->setAccessibleDescription(QStringLiteral("The L key lightens the selected color. A click opens a tip about it."));
    place(StaticText2, QRect(871, 664, 12, 12), LockRight);
    StaticText2->MouseDown = [this](QPoint p) { return StaticText2_MouseDown(p); };
    StaticText2->MouseUp = [this](QPoint p) { StaticText2_MouseUp(p); };
    StaticText2->MouseEnter = [this] { StaticText2_MouseEnter(); };
    StaticText2->MouseExit = [this] { StaticText2_MouseExit(); };

    BevelButton1 = new BevelButton(QStringLiteral("RANDOM"), area);
    BevelButton1->setFontFace(font().family(), 12);
    BevelButton1->setAccessibleName(QStringLiteral("Random page"));
    place(BevelButton1, QRect(167, 620, 75, 22), LockBottom | LockLeft);
    BevelButton1->Action = [this] { BevelButton1_Action(); };

    NotePlayer1.Instrument(12);

    // Takes the period in effect now, so a later setNoteTimerPeriod does not change this timer;
    // the timer is set up here but not started.
    Timer2.setInterval(noteTimerPeriod);
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Action(); });

    slidePageChange = new QSlider(Qt::Horizontal, area);
    // The range clamps the slider's default value to 1 before valueChanged is connected below, so
    // building the window loads no page, and stPage keeps its placeholder until the first page
    // change.
    slidePageChange->setRange(1, kPageCount);
    slidePageChange->setValue(1);
    slidePageChange->setSingleStep(1);
    // Single and page steps of 1 make the arrow keys, page keys and clicks on the track move one
    // page at a time.
    slidePageChange->setPageStep(1);
    slidePageChange->setTickPosition(QSlider::TicksBelow);
    slidePageChange->setTickInterval(1);
    // A drag reports its page only where the thumb is let go.
    slidePageChange->setTracking(false);
    slidePageChange->setAccessibleName(QStringLiteral("Page"));
    slidePageChange->setAccessibleDescription(QStringLiteral("Chooses the page shown, 1 to 100."));
    place(slidePageChange, QRect(12, 654, 800, 27), LockBottom | LockLeft);
    connect(slidePageChange, &QSlider::valueChanged, this, [this] { slidePageChange_ValueChanged(); });

    stPage = new Label(QStringLiteral("Page x of .."), area);
    stPage->setFontFace(font().family(), 12);
    stPage->setAlignment(Qt::AlignCenter);
    place(stPage, QRect(68, 620, 95, 20), LockBottom | LockLeft);

    for (int i = 0; i < kWellCount; ++i) {
        Canvas* well = new Canvas(area);
        well->setBackdrop(kCrayons[size_t(i)].plain());
        well->setAccessibleName(QString::fromLatin1(kCrayons[size_t(i)].name) + QStringLiteral(" crayon"));
        // One crayon of the column is the chosen one, as with radio buttons.
        well->setAccessibleRole(QAccessible::RadioButton);
        // Wells stand 59 apart but are 60 tall, so neighbors overlap by one pixel; the eleventh
        // starts at y 600 and ends at 660.
        place(well, QRect(825, 10 + 59 * i, 60, 60), LockTop | LockRight);
        // i is captured by value, so each well passes its own index to the handlers.
        well->MouseDown = [this, i](QPoint p) { return cvColorWell_MouseDown(i, p); };
        well->MouseUp = [this, i](QPoint p) { cvColorWell_MouseUp(i, p); };
        // cvColorWell is filled in kCrayons order, which cvColorWell_MouseUp relies on when it
        // indexes both with the same number.
        cvColorWell[size_t(i)] = well;
    }

    scUndoFill = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    // Works while this window or a child of it is the active window, and takes back the newest
    // fill through scUndoFill_Activated.
    scUndoFill->setContext(Qt::WindowShortcut);
    connect(scUndoFill, &QShortcut::activated, this, [this] { scUndoFill_Activated(); });
}
