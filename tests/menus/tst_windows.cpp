// The Help, About and Preferences windows, and the content size of every
// window under its menu bar.
#include "MenusTestSupport.h"

#include "app/ProductInfo.h"
#include "platform/Label.h"
#include "platform/ShowURL.h"
#include "resources/Resources.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QPointer>
#include <QSlider>
#include <QTextEdit>

namespace {

// Returns the first Label anywhere under window, searched recursively by findChildren, whose text
// equals text exactly, or nullptr when none does; callers QVERIFY the result before using it.
Label* labelWithText(QWidget* window, const QString& text)
{
    for (Label* label : window->findChildren<Label*>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

// Spoken, played or sounded with nonzero velocity: what the child would hear.
QStringList heard()
{
    QStringList lines;
    // The match needs a space on each side of the 0, so a line with velocity 05 or 100 is kept and
    // only a line with velocity exactly 0 is dropped.
    for (const QString& line : AudioLog::lines()) {
        if (!line.contains(QLatin1String(" velocity 0 ")))
            lines << line;
    }
    return lines;
}

} // namespace

// Each test starts with startProgram. init switches the audio log on and empties it, and routes
// every URL the program would open into m_urls, so link tests read what would have opened. cleanup
// removes that observer after each test, and cleanupTestCase closes every window after the last
// one.
class WindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AudioLog::setEnabled(true);
        AudioLog::clear();
        // Emptied here so each data row sees only the URLs its own steps produced.
        m_urls.clear();
        // The lambda holds this; cleanup sets the observer back to nullptr after every test.
        setShowUrlObserver([this](const QString& url) { m_urls << url; });
    }
    void cleanup() { setShowUrlObserver(nullptr); }
    void cleanupTestCase() { closeAllWindows(); }

    void contentSize_data();
    void contentSize();

    void helpOpeningText();
    void helpTopics_data();
    void helpTopics();
    void helpShownAgain();
    void helpLink_data();
    void helpLink();

    void aboutTexts();
    void aboutLink();
    void pointingHandOnLinksOnly_data();
    void pointingHandOnLinksOnly();

    void preferencesFirstOpening();
    void soundSwitch_data();
    void soundSwitch();

private:
    // URLs handed to the show-URL observer during the current test, in the order they were
    // requested.
    QStringList m_urls;
};

// Each row gives the class name, the design size of the content below the menu bar, the expected
// title (empty for the two tip windows), and whether minimum and maximum size are equal. Only the
// coloring window has fixed false, so only it can be resized.
void WindowsTest::contentSize_data()
{
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("fixed");

    QTest::newRow("coloring window") << "wColoringPages" << QSize(895, 685) << "Glimmerpage" << false;
    QTest::newRow("help") << "wHelp" << QSize(700, 500) << "Help" << true;
    QTest::newRow("about") << "wAbout" << QSize(600, 395) << "About" << true;
    QTest::newRow("preferences") << "wPreferences" << QSize(320, 100) << "Preferences" << true;
    QTest::newRow("current color tip") << "wCurrentColorMsg" << QSize(470, 120) << "" << true;
    QTest::newRow("darker tip") << "wDarkerMsg" << QSize(470, 120) << "" << true;
}

// The menu bar takes its height on top: the content keeps the design size.
void WindowsTest::contentSize()
{
    QFETCH(QString, windowClass);
    QFETCH(QSize, size);
    QFETCH(QString, title);
    QFETCH(bool, fixed);

    startProgram();
    Window* window = showWindowOfClass(windowClass);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QCOMPARE(QSize(window->Width(), window->Height()), size);
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(window->menuBar() && window->menuBar()->isVisible());
    QCOMPARE(window->minimumSize() == window->maximumSize(), fixed);
    // The content's origin in window coordinates must be (0, h) for a menu bar h pixels tall, so
    // no part of the design size is hidden under the bar.
    QCOMPARE(window->content()->mapTo(window, QPoint(0, 0)), QPoint(0, window->menuBar()->height()));
}

void WindowsTest::helpOpeningText()
{
    startProgram();
    // The H shortcut opens Help, and existing() then returns that single instance. It is null if
    // the shortcut opened nothing, which is why help is checked before use.
    typeShortcut(Qt::Key_H);

    wHelp* help = SingleWindow<wHelp>::existing();
    QVERIFY(help);
    // Without this check, an empty resource would compare equal to an empty edit field and the
    // test would pass on nothing.
    QVERIFY(!ReadMeFirstMac0().isEmpty());
    QCOMPARE(help->EditField1->toPlainText(), ReadMeFirstMac0());
    QCOMPARE(help->StaticText1->text(), productWebAddress());
    QVERIFY(help->EditField1->isReadOnly());
}

void WindowsTest::helpTopics_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    // The press is always at the label; release is where the button comes up, relative to the
    // label's top left.
    QTest::addColumn<QPoint>("release"); // from the label's top left

    // (10, 10) lands on the label. The last two rows release over the text area or far outside the
    // window, and still expect the topic's text, so the choice does not depend on where the button
    // comes up.
    const QPoint inside(10, 10);
    QTest::newRow("General Information") << "General Information" << ReadMeFirstMac1() << inside;
    QTest::newRow("System Requirements") << "System Requirements" << ReadMeFirstMac2() << inside;
    QTest::newRow("What's new") << "What's new in this version?" << ReadMeFirstMac3() << inside;
    QTest::newRow("FAQ") << "Frequently Asked Questions" << ReadMeFirstMac4() << inside;
    QTest::newRow("Support") << "Support" << ReadMeFirstMac6() << inside;
    QTest::newRow("Use and Distribution") << "Use and Distribution" << ReadMeFirstMac7() << inside;
    QTest::newRow("Other Titles") << "Other Titles" << ReadMeFirstMac8() << inside;
    QTest::newRow("released over the text area") << "Support" << ReadMeFirstMac6() << QPoint(300, 40);
    QTest::newRow("released outside the window") << "Other Titles" << ReadMeFirstMac8() << QPoint(-400, -300);
}

// Each topic shows its own text; choosing it again leaves that text.
void WindowsTest::helpTopics()
{
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(QPoint, release);

    startProgram();
    wHelp& help = SingleWindow<wHelp>::Show();
    Label* topic = labelWithText(&help, caption);
    QVERIFY(topic);
    QVERIFY(!text.isEmpty());

    // The second press on the same topic must leave its text in place, not switch back to the
    // opening text.
    pressAndRelease(topic, release);
    QCOMPARE(help.EditField1->toPlainText(), text);
    pressAndRelease(topic, release);
    QCOMPARE(help.EditField1->toPlainText(), text);
}

// Help chosen while the window is open keeps its text; a new window starts
// with the opening text again.
void WindowsTest::helpShownAgain()
{
    startProgram();
    typeShortcut(Qt::Key_H);
    // A QPointer turns null if the window is deleted, so the later compare fails instead of
    // reading a dangling pointer.
    QPointer<wHelp> help = SingleWindow<wHelp>::existing();
    QVERIFY(help);
    click(help->StaticText4);
    QVERIFY(QTest::qWaitForWindowActive(&SingleWindow<wColoringPages>::Show()));

    typeShortcut(Qt::Key_H);
    // Typing H again must bring back the same object, not build a second Help window, and must
    // keep the chosen topic's text.
    QCOMPARE(SingleWindow<wHelp>::existing(), help.data());
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(help->EditField1->toPlainText(), ReadMeFirstMac3());

    help->close();
    // The shortcut is typed only after the coloring window is active again.
    QVERIFY(QTest::qWaitForWindowActive(&SingleWindow<wColoringPages>::Show()));
    typeShortcut(Qt::Key_H);
    wHelp* again = SingleWindow<wHelp>::existing();
    QVERIFY(again);
    QCOMPARE(again->EditField1->toPlainText(), ReadMeFirstMac0());
}

void WindowsTest::helpLink_data()
{
    QTest::addColumn<QPoint>("release");
    // Offsets from StaticText1's top left: (240, 10) ends on the link, (-100, -200) ends well away
    // from it. Both rows expect exactly one URL, so pressing the link opens it wherever the button
    // is released.
    QTest::newRow("released on the link") << QPoint(240, 10);
    QTest::newRow("released elsewhere") << QPoint(-100, -200);
}

void WindowsTest::helpLink()
{
    QFETCH(QPoint, release);

    startProgram();
    wHelp& help = SingleWindow<wHelp>::Show();
    // A topic is chosen first so the test can show that pressing the link opens the address
    // without replacing the shown text or closing Help.
    click(help.StaticText2);

    pressAndRelease(help.StaticText1, release);

    QCOMPARE(m_urls, QStringList{productWebAddress()});
    QVERIFY(SingleWindow<wHelp>::existing());
    QCOMPARE(help.EditField1->toPlainText(), ReadMeFirstMac1());
}

void WindowsTest::aboutTexts()
{
    startProgram();
    wAbout& about = SingleWindow<wAbout>::Show();

    QCOMPARE(about.StaticText5->text(), QString::fromUtf8(kDeveloperCredit));
    QCOMPARE(about.StaticText1->text(), QString::fromUtf8(kIllustratorCredit));
    QCOMPARE(about.StaticText3->text(), QString::fromUtf8(kRightsNotice));
    QCOMPARE(about.StaticText4->text(), productWebAddress());
    for (Label* line : {about.StaticText1, about.StaticText3, about.StaticText4})
        QCOMPARE(line->font().family(), QStringLiteral("Arial"));
    // The credits sit inside the framed box, under the banner.
    for (Label* line : {about.StaticText5, about.StaticText1, about.StaticText3, about.StaticText4})
        QVERIFY(about.Rectangle1->geometry().contains(line->geometry()));
}

void WindowsTest::aboutLink()
{
    startProgram();
    wAbout& about = SingleWindow<wAbout>::Show();

    // The release at (500, 500) from the link's top left is far from it, yet the address opens
    // once and the label keeps its text.
    pressAndRelease(about.StaticText4, QPoint(500, 500));

    QCOMPARE(m_urls, QStringList{productWebAddress()});
    QVERIFY(SingleWindow<wAbout>::existing());
    QCOMPARE(about.StaticText4->text(), productWebAddress());
}

void WindowsTest::pointingHandOnLinksOnly_data()
{
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<QStringList>("links");

    // Texts of the labels that must act as links: in Help, the web address and the seven topic
    // captions.
    QTest::newRow("help") << "wHelp"
                          << QStringList{productWebAddress(), "General Information", "System Requirements",
                                         "What's new in this version?", "Frequently Asked Questions", "Support",
                                         "Use and Distribution", "Other Titles"};
    QTest::newRow("about") << "wAbout" << QStringList{productWebAddress()};
}

void WindowsTest::pointingHandOnLinksOnly()
{
    QFETCH(QString, windowClass);
    QFETCH(QStringList, links);

    startProgram();
    Window* window = showWindowOfClass(windowClass);
    const QList<Label*> labels = window->findChildren<Label*>();
    // Ensures labels were found at all, so the loop below cannot pass with nothing to check.
    QVERIFY(labels.size() >= links.size());
    for (Label* label : labels) {
        const bool link = links.contains(label->text());
        // The pointing hand must appear on exactly the link labels. Any other label showing it, or
        // a link without it, fails, and the label's text is printed.
        QVERIFY2((label->cursor().shape() == Qt::PointingHandCursor) == link, qPrintable(label->text()));
        if (link) {
            QCOMPARE(label->font().underline(), true);
            QCOMPARE(label->font().family(), QStringLiteral("Arial"));
        }
    }
}

void WindowsTest::preferencesFirstOpening()
{
    startProgram();
    // On first opening, sound is on and the box mirrors mGlobals::bSoundOn.
    wPreferences& preferences = SingleWindow<wPreferences>::Show();
    QVERIFY(preferences.CheckBox1->isChecked());
    QVERIFY(mGlobals::bSoundOn);
    QCOMPARE(preferences.CheckBox1->text(), QStringLiteral("Sound"));
}

void WindowsTest::soundSwitch_data()
{
    // false switches sound off once; true switches it off, then on again in the reopened window.
    // Either way, each kind of sound below must be heard exactly when soundOn is true.
    QTest::addColumn<bool>("soundOn");
    QTest::newRow("switched off") << false;
    QTest::newRow("switched off and on again") << true;
}

// Off: the box stays off when the window opens again, and nothing sounds or
// speaks: no chime, no page sound, no notes, no spoken caption or tip.
void WindowsTest::soundSwitch()
{
    QFETCH(bool, soundOn);

    startProgram();
    QPointer<wPreferences> preferences = &SingleWindow<wPreferences>::Show();
    // The click changes the global at once, before the window closes.
    click(preferences->CheckBox1);
    QVERIFY(!mGlobals::bSoundOn);
    preferences->close();
    // A new Preferences window reads the state back, so its box opens unchecked.
    preferences = &SingleWindow<wPreferences>::Show();
    QVERIFY(!preferences->CheckBox1->isChecked());
    if (soundOn) {
        click(preferences->CheckBox1);
        QVERIFY(mGlobals::bSoundOn);
    }
    preferences->close();

    // Cleared after the preference clicks, so only the coloring steps below are counted.
    AudioLog::clear();
    wColoringPages* coloring = SingleWindow<wColoringPages>::existing();
    coloring->close();
    // Any deletion deferred by the close is carried out before File New, so existing() then
    // returns the new window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    theMenus().FileNew->trigger();
    coloring = SingleWindow<wColoringPages>::existing();
    QVERIFY(coloring);
    QVERIFY(QTest::qWaitForWindowActive(coloring));
    // The steps below give the program a chance to make each sound checked afterwards: a page
    // turn, coloring at a white point, clicks on the caption and on StaticText1, and ticks of the
    // note timer.
    click(coloring->bbNext);
    colorAt(*coloring, 2, pointInWhiteArea(*coloring));
    click(coloring->stCaption);
    click(coloring->StaticText1);
    tickNotes(*coloring); // the note timer starts and stops the notes

    const QStringList lines = heard();
    QCOMPARE(!lines.filter("sound aSound.wav").isEmpty(), soundOn);
    QCOMPARE(!lines.filter("sound cSound.wav").isEmpty(), soundOn);
    QCOMPARE(!lines.filter(QRegularExpression("^note ")).isEmpty(), soundOn);
    // The caption is escaped so characters such as ! or . in it match literally.
    QCOMPARE(!lines.filter(QRegularExpression("^speak .*" + QRegularExpression::escape(coloring->stCaption->text()))).isEmpty(), soundOn);
    QCOMPARE(!lines.filter(QRegularExpression("^speak .*DARKEN")).isEmpty(), soundOn);
    // With sound off, the whole list must be empty, so any other sound fails the test too, not
    // just the five kinds above.
    if (!soundOn)
        QCOMPARE(lines, QStringList());
}

GLIMMERPAGE_APP_TEST_MAIN(WindowsTest)
#include "tst_windows.moc"
