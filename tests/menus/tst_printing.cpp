// Printing: the sheet's page and footer where they belong, the Print command
// with its two dialogs, and nothing printed when either is cancelled.
#include "MenusTestSupport.h"

#include "app/ProductInfo.h"
#include "coloring_window/pages/PrintedSheet.h"
#include "coloring_window/tools/CrayonTable.h"

#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int kRasterDpi = 144;

// Where the printer's coordinates put a point on the rasterized sheet.
struct SheetGeometry
{
    QPointF origin; // raster pixels of printer point (0, 0)
    qreal scale = 1; // raster pixels per printer unit

    QPointF at(QPointF unit) const { return origin + unit * scale; }
};

SheetGeometry geometryOf(const QPrinter& printer)
{
    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
    return {paint.topLeft() * kRasterDpi / 72.0, qreal(kRasterDpi) / printer.resolution()};
}

QImage rasterize(const QString& pdf)
{
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(kRasterDpi), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), pdf, pdf});
    return QImage(pdf + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QStringList textLines(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished();
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    lines.removeAll(QStringLiteral("\f"));
    return lines;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

bool dark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The bounding box of the pixels close to `color`.
QRect boxOf(const QImage& sheet, QRgb color)
{
    QRect box;
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            if (near(sheet.pixel(x, y), color, 40))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// One line of text on the sheet: its rows, its left edge and the baseline,
// the lowest row that a good part of the letters stand on (below it only
// the descenders of g and p go on).
struct TextLine
{
    int top = -1;
    int bottom = -1;
    int left = INT_MAX;
    int baseline = -1;
};

QList<TextLine> textLinesBelow(const QImage& sheet, int fromY)
{
    QList<TextLine> lines;
    QList<int> counts;
    TextLine line;
    auto finish = [&] {
        const int most = *std::max_element(counts.begin(), counts.end());
        for (int i = int(counts.size()) - 1; i >= 0; --i) {
            if (counts[i] * 4 >= most) {
                line.baseline = line.top + i;
                break;
            }
        }
        lines << line;
        line = TextLine();
        counts.clear();
    };
    for (int y = fromY; y < sheet.height(); ++y) {
        int count = 0;
        for (int x = 0; x < sheet.width(); ++x) {
            if (dark(sheet.pixel(x, y))) {
                ++count;
                line.left = std::min(line.left, x);
            }
        }
        if (count > 0) {
            if (line.top < 0)
                line.top = y;
            line.bottom = y;
            counts << count;
        } else if (line.top >= 0) {
            finish();
        }
    }
    if (line.top >= 0)
        finish();
    return lines;
}

// The answers given to the dialogs of one Print command, in order: "accept"
// or "cancel". An accepted print dialog prints into `pdf`.
class DialogAnswers : public QObject
{
public:
    DialogAnswers(QStringList answers, QString pdf)
        : m_answers(std::move(answers))
        , m_pdf(std::move(pdf))
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start();
    }

    QStringList seen;
    QPointer<QPrinter> printer;
    SheetGeometry geometry;

private:
    void answer()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_answered)
            return;
        m_answered = dialog;
        seen << QString::fromLatin1(dialog->metaObject()->className());
        const bool accept = !m_answers.isEmpty() && m_answers.takeFirst() == QLatin1String("accept");
        if (!accept) {
            dialog->reject();
            return;
        }
        if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(m_pdf);
            geometry = geometryOf(*print->printer());
            // Done without the dialog's own fields, which would name a file of its choosing.
            print->done(QDialog::Accepted);
            return;
        }
        dialog->accept();
    }

    QTimer m_timer;
    QStringList m_answers;
    QString m_pdf;
    QPointer<QDialog> m_answered;
};

} // namespace

class PrintingTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { closeAllWindows(); }

    void sheet();
    void printCommand_data();
    void printCommand();
};

// A print copy of one color shows exactly where the page goes; the footer's
// two lines stand under it at the left, the first on baseline 500.
void PrintingTest::sheet()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    const SheetGeometry geometry = geometryOf(printer);
    QImage printCopy(800, 600, QImage::Format_RGB32);
    printCopy.fill(qRgb(0, 160, 0));

    printSheet(printer, printCopy);

    const QImage sheet = rasterize(pdf);
    QVERIFY(!sheet.isNull());
    const QRectF expected(geometry.at(QPointF(35, 35)), geometry.at(QPointF(515, 395)));
    const QRect page = boxOf(sheet, qRgb(0, 160, 0));
    QVERIFY2(std::abs(page.left() - expected.left()) <= 1 && std::abs(page.top() - expected.top()) <= 1
                 && std::abs(page.width() - expected.width()) <= 2 && std::abs(page.height() - expected.height()) <= 2,
             qPrintable(QStringLiteral("page at %1,%2 %3x%4, expected %5,%6 %7x%8")
                            .arg(page.left()).arg(page.top()).arg(page.width()).arg(page.height())
                            .arg(expected.left()).arg(expected.top()).arg(expected.width()).arg(expected.height())));

    const QList<TextLine> lines = textLinesBelow(sheet, page.bottom() + 2);
    QCOMPARE(lines.size(), 2);
    const qreal left = geometry.at(QPointF(35, 0)).x();
    const qreal baseline = geometry.at(QPointF(0, 500)).y();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    const qreal lineSpacing = QFontMetricsF(font, &printer).lineSpacing() * geometry.scale;
    for (const TextLine& line : lines)
        QVERIFY2(line.left >= left - 1 && line.left <= left + 3 * geometry.scale, qPrintable(QString::number(line.left)));
    QVERIFY2(std::abs(lines[0].baseline - baseline) <= 2, qPrintable(QString::number(lines[0].baseline)));
    QVERIFY2(std::abs(lines[1].baseline - baseline - lineSpacing) <= 3, qPrintable(QString::number(lines[1].baseline)));

    QCOMPARE(textLines(pdf), (QStringList{QStringLiteral("Glimmerpage"), productWebAddress()}));
}

void PrintingTest::printCommand_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("times");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<bool>("printed");

    QTest::newRow("printed") << QStringList{"accept", "accept"} << 1
                             << QStringList{"QPageSetupDialog", "QPrintDialog"} << true;
    QTest::newRow("page setup cancelled") << QStringList{"cancel"} << 1 << QStringList{"QPageSetupDialog"} << false;
    QTest::newRow("print dialog cancelled") << QStringList{"accept", "cancel"} << 1
                                            << QStringList{"QPageSetupDialog", "QPrintDialog"} << false;
    QTest::newRow("twice, page setup each time") << QStringList{"cancel", "cancel"} << 2
                                                 << QStringList{"QPageSetupDialog", "QPageSetupDialog"} << false;
}

// Ctrl+P in the coloring window, after a fill: the printed page shows it;
// the coloring is left as it was.
void PrintingTest::printCommand()
{
    QFETCH(QStringList, answers);
    QFETCH(int, times);
    QFETCH(QStringList, dialogs);
    QFETCH(bool, printed);

    wColoringPages& coloring = startProgram();
    QVERIFY(QTest::qWaitForWindowActive(&coloring));
    const QPoint point = pointInWhiteArea(coloring);
    colorAt(coloring, 0, point);
    const QRgb red = kCrayons[0].color;
    QCOMPARE(coloring.q3.pixel(point * 4) & 0xFFFFFF, red & 0xFFFFFF);
    const QImage colored = coloring.q3.copy();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    DialogAnswers dialogAnswers(answers, pdf);
    for (int i = 0; i < times; ++i) {
        coloring.activateWindow(); // as the window system does once a dialog closes
        QVERIFY(QTest::qWaitForWindowActive(&coloring));
        typeShortcut(Qt::Key_P);
    }

    QCOMPARE(dialogAnswers.seen, dialogs);
    QCOMPARE(QFileInfo::exists(pdf), printed);
    QVERIFY(coloring.q3 == colored);
    QCOMPARE(coloring.iPageNumber, 1);
    if (!printed)
        return;

    const QImage sheet = rasterize(pdf);
    QVERIFY(!sheet.isNull());
    const SheetGeometry& geometry = dialogAnswers.geometry;
    const QPoint filled = geometry.at(QPointF(35, 35) + QPointF(point) * 480.0 / 800.0).toPoint();
    QVERIFY2(near(sheet.pixel(filled), red, 30), qPrintable(QString::number(sheet.pixel(filled), 16)));
    QCOMPARE(textLines(pdf), (QStringList{QStringLiteral("Glimmerpage"), productWebAddress()}));
}

GLIMMERPAGE_APP_TEST_MAIN(PrintingTest)
#include "tst_printing.moc"
