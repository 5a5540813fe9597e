// Captions on their one line under the page: every caption of the book is
// shown whole, at the design size where it fits; a longer one, up to the 93
// characters captions may have, shrinks as little as it must and never below
// 9 pixels. A caption is cut when its letters reach the label's edges.
#include "TestSupport.h"

#include "coloring_window/pages/CaptionFit.h"
#include "coloring_window/pages/CaptionTable.h"
#include "platform/Label.h"

#include <QtTest>

namespace {

// The columns of `label`, drawn on its own, that its text covers: first and
// last, or (-1, -1) when it draws nothing.
QPair<int, int> inkColumns(QLabel& label)
{
    QImage picture(label.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    label.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    int first = -1, last = -1;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (qGray(picture.pixel(x, y)) < 200) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// Whether the text of `label` is drawn whole: some of it shows and none of it
// reaches the label's left or right edge, where it would be clipped.
bool drawnWhole(QLabel& label, QString* why)
{
    const auto [first, last] = inkColumns(label);
    *why = QString("text drawn from column %1 to %2 of %3").arg(first).arg(last).arg(label.width());
    return first > 0 && last < label.width() - 1;
}

} // namespace

class CaptionFitTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        startProgram();
    }

    void cleanup()
    {
        closeAllWindows();
    }

    void everyCaptionShownWhole()
    {
        wColoringPages* w = openColoringWindow();
        QVERIFY(w);
        QStringList shrunk;
        for (int page = 1; page <= kPageCount; ++page) {
            w->iPageNumber = page;
            w->mSetCaption();
            const QString caption = captionForPage(page);
            QCOMPARE(w->stCaption->text(), caption);
            const int size = w->stCaption->font().pixelSize();
            QVERIFY2(size >= kCaptionSmallestTextSize && size <= kCaptionTextSize,
                     qPrintable(QString("page %1: caption at %2 px").arg(page).arg(size)));
            QString why;
            QVERIFY2(drawnWhole(*w->stCaption, &why),
                     qPrintable(QString("page %1 at %2 px is cut (%3): %4").arg(page).arg(size).arg(why, caption)));
            if (size < kCaptionTextSize)
                shrunk << QString("page %1 at %2 px: %3").arg(page).arg(size).arg(caption);
        }
        if (shrunk.isEmpty())
            qInfo("every caption fits its label at %d px", kCaptionTextSize);
        for (const QString& line : shrunk)
            qInfo("shrunk to fit: %s", qPrintable(line));
    }

    void fittingSize_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected"); // "design", "smaller" or "smallest"

        QTest::newRow("short caption") << captionForPage(20) << "design";
        QTest::newRow("93 narrow characters with an ellipsis")
            << QString::fromUtf8("Shh\u2026 the baby prince and his big sister are fast asleep under the stars in the royal nursery.")
            << "design";
        QTest::newRow("93 wide characters")
            << "Wow! Queen Mum, Grandma Queen and Momo the Warhorse march merrily down Main Road to the Mill."
            << "smaller";
        QTest::newRow("too long even at the smallest size") << QString("The kingdom is happy. ").repeated(8).trimmed()
                                                            << "smallest";
    }

    // A caption in a label like the caption's own: the design size when it
    // fits, else a smaller size at which it is drawn whole.
    void fittingSize()
    {
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        wColoringPages* w = openColoringWindow();
        QVERIFY(w);

        Label label(caption, nullptr);
        label.setAlignment(w->stCaption->alignment());
        label.resize(w->stCaption->size());
        const int size = fittingTextSize(w->stCaption->font(), caption, label.contentsRect().width(), kCaptionTextSize,
                                         kCaptionSmallestTextSize);
        label.setFontFace(w->stCaption->font().family(), size);
        QString why;
        const bool whole = drawnWhole(label, &why);
        if (expected == "design") {
            QCOMPARE(size, kCaptionTextSize);
            QVERIFY(caption.size() <= 93);
            QVERIFY2(whole, qPrintable(why));
        } else if (expected == "smaller") {
            QCOMPARE(caption.size(), 93);
            QVERIFY2(size < kCaptionTextSize && size >= kCaptionSmallestTextSize, qPrintable(QString::number(size)));
            QVERIFY2(whole, qPrintable(why));
        } else {
            QCOMPARE(size, kCaptionSmallestTextSize);
        }
    }
};

QTEST_MAIN(CaptionFitTest)
#include "tst_captionfit.moc"
