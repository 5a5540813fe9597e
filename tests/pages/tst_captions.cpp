// The caption table: one English sentence for each page and none elsewhere.
#include "coloring_window/pages/CaptionTable.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// U+2026 is one character, searched for in the UCS-4 form of each caption.
constexpr char32_t kEllipsis = U'\u2026';

// Counts code points through toUcs4, so a character outside the Basic Multilingual Plane counts
// once, where QString::size would count two UTF-16 units.
qsizetype characters(const QString& text)
{
    return text.toUcs4().size();
}

} // namespace

class CaptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPageHasOneSentence_data()
    {
        QTest::addColumn<int>("page");
        // One data row for each page from 1 to kPageCount.
        for (int page = 1; page <= kPageCount; ++page)
            QTest::addRow("page %d", page) << page;
    }

    void everyPageHasOneSentence()
    {
        QFETCH(int, page);
        const QString caption = captionForPage(page);
        // Lengths from 31 to 93 characters pass, both ends included. A failing row returns here,
        // so front() and back() below only see a string with at least 31 characters.
        QVERIFY2(characters(caption) >= 31 && characters(caption) <= 93,
                 qPrintable(QStringLiteral("%1 characters: %2").arg(characters(caption)).arg(caption)));
        QVERIFY2(caption.front().isUpper(), qPrintable(caption));
        QVERIFY2(QStringLiteral(".!?").contains(caption.back()), qPrintable(caption));
        QCOMPARE(caption.trimmed(), caption);
        QVERIFY2(!caption.contains(QLatin1String("  ")), qPrintable(caption));
        // A sentence ends where a stop is followed by a space: only at the end.
        static const QRegularExpression sentenceBreak(QStringLiteral("[.!?\u2026]\\s+\\p{Lu}|[.!?]\\s"));
        QVERIFY2(!sentenceBreak.match(caption).hasMatch(), qPrintable(caption));
        for (const QChar c : caption)
            QVERIFY2(c.isPrint(), qPrintable(caption));
    }

    void captionsAreUnique()
    {
        QSet<QString> seen;
        for (int page = 1; page <= kPageCount; ++page) {
            const QString caption = captionForPage(page);
            // The first caption seen a second time fails the test, and its page number is
            // reported.
            QVERIFY2(!seen.contains(caption), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(caption)));
            seen.insert(caption);
        }
    }

    void fixedCaptions_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::newRow("page 15") << 15 << QStringLiteral("A magic wand is a handy thing to have!");
        QTest::newRow("page 20") << 20 << QStringLiteral("Gems are so shiny and beautiful!");
        QTest::newRow("page 100") << 100 << QStringLiteral("The kingdom is happy and at peace.");
        // Pages outside 1 to 100 give an empty string.
        QTest::newRow("page 0") << 0 << QString();
        QTest::newRow("page -1") << -1 << QString();
        QTest::newRow("page 101") << 101 << QString();
    }

    void fixedCaptions()
    {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QCOMPARE(captionForPage(page), caption);
    }

    void oneEllipsisEarlyInTheBook()
    {
        QList<int> pages;
        for (int page = 1; page <= kPageCount; ++page) {
            if (captionForPage(page).toUcs4().contains(kEllipsis))
                pages.append(page);
        }
        // Exactly one caption in the book contains the ellipsis, and it must be on pages 1 to 25.
        QCOMPARE(pages.size(), 1);
        QVERIFY2(pages.first() >= 1 && pages.first() <= 25, qPrintable(QString::number(pages.first())));
    }
};

QTEST_GUILESS_MAIN(CaptionsTest)
#include "tst_captions.moc"
