// The help window's topic list and the way its texts fill the text pane.
#include "MenusTestSupport.h"

#include "resources/Resources.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

class HelpTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { startProgram(); }
    void cleanup() { closeAllWindows(); }

    // The topics stand one under the other at one spacing, with no empty row.
    void topicListHasNoGap()
    {
        wHelp& help = SingleWindow<wHelp>::Show();
        const QList<Label*> topics = {help.StaticText2, help.StaticText3, help.StaticText4, help.StaticText5,
                                      help.StaticText7, help.StaticText8, help.StaticText9};
        const int spacing = topics[1]->y() - topics[0]->y();
        QVERIFY(spacing >= topics[0]->height());
        for (int i = 1; i < topics.size(); ++i)
            QCOMPARE(topics[i]->y() - topics[i - 1]->y(), spacing);
    }

    void textsFlowToThePaneWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("opening text") << ReadMeFirstMac0();
        QTest::newRow("General Information") << ReadMeFirstMac1();
        QTest::newRow("System Requirements") << ReadMeFirstMac2();
        QTest::newRow("What's new") << ReadMeFirstMac3();
        QTest::newRow("FAQ") << ReadMeFirstMac4();
        QTest::newRow("Support") << ReadMeFirstMac6();
        QTest::newRow("Use and Distribution") << ReadMeFirstMac7();
        QTest::newRow("Other Titles") << ReadMeFirstMac8();
    }

    // A paragraph is one block of the pane, wrapped at the pane's edge: no
    // block goes on with a sentence that the block before it left unfinished,
    // and a paragraph too long for one line takes several lines, each as wide
    // as the pane allows, none wider.
    void textsFlowToThePaneWidth()
    {
        QFETCH(QString, text);
        QVERIFY(!text.isEmpty());
        wHelp& help = SingleWindow<wHelp>::Show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        help.EditField1->setPlainText(text);
        QTextDocument* document = help.EditField1->document();
        document->documentLayout()->documentSize(); // lays the text out
        const qreal paneWidth = document->textWidth();
        QVERIFY(paneWidth > 400);
        const QFontMetricsF metrics(help.EditField1->font());

        int wrapped = 0;
        QString before;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QString line = block.text();
            if (!before.isEmpty() && !line.isEmpty()) {
                const QChar first = line.front();
                QVERIFY2(!first.isLower() && first != QLatin1Char('(') && first != QLatin1Char(','),
                         qPrintable(QStringLiteral("a paragraph broken into lines: \"%1\" / \"%2\"").arg(before, line)));
            }
            const QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine shown = layout->lineAt(i);
                QVERIFY(shown.naturalTextWidth() <= shown.width());
                QVERIFY(shown.width() > paneWidth - 20);
                // A line that wrapped is full: the next word did not fit on it.
                if (i + 1 < layout->lineCount()) {
                    const QString next = line.mid(layout->lineAt(i + 1).textStart()).section(QLatin1Char(' '), 0, 0);
                    QVERIFY2(shown.naturalTextWidth() + metrics.horizontalAdvance(QLatin1Char(' ') + next) > shown.width(),
                             qPrintable(line));
                }
            }
            wrapped += layout->lineCount() > 1 ? 1 : 0;
            before = line;
        }
        // Every text but the shortest has a paragraph longer than one line.
        if (text.size() > 400)
            QVERIFY(wrapped > 0);
    }
};

GLIMMERPAGE_APP_TEST_MAIN(HelpTest)
#include "tst_help.moc"
