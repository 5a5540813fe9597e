#include "coloring_window/wColoringPages.h"

#include "app/ProductInfo.h"
#include "app/mGlobals.h"
#include "coloring_window/pages/PrintedSheet.h"
#include "platform/ScaleMBS.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextLayout>

namespace {

constexpr int kPrintCopyWidth = 800;
constexpr int kPrintCopyHeight = 600;
constexpr QRect kPageOnSheet(35, 35, 480, 360);
constexpr int kFooterLeft = 35;
constexpr int kFooterBaseline = 500;
constexpr int kFooterWrapWidth = 480;

// Draws `text` line by line from the first baseline down; each end of line
// starts a new line, and a line wider than `wrapWidth` continues on the next,
// broken between words where it can be and anywhere else where it cannot.
void drawWrapped(QPainter& g, const QString& text, QPointF firstBaseline, qreal wrapWidth)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal top = 0;
    bool firstLine = true;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, g.font(), g.device());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrapWidth);
            if (firstLine) {
                top = firstBaseline.y() - line.ascent();
                firstLine = false;
            }
            line.setPosition(QPointF(0, top));
            top += line.height();
        }
        layout.endLayout();
        layout.draw(&g, QPointF(firstBaseline.x(), 0));
    }
}

} // namespace

QString printFooter()
{
    return QStringLiteral("Glimmerpage") + QLatin1Char('\n') + productWebAddress();
}

void printSheet(QPrinter& printer, const QImage& printCopy)
{
    QPainter g(&printer);
    if (!g.isActive())
        return; // the printing system reports its own errors
    g.drawImage(QRectF(kPageOnSheet), printCopy, QRectF(0, 0, kPrintCopyWidth, kPrintCopyHeight));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setStretch(QFont::Unstretched);
    g.setFont(font);
    g.setPen(Qt::black);
    drawWrapped(g, printFooter(), QPointF(kFooterLeft, kFooterBaseline), kFooterWrapWidth);
}

bool wColoringPages::_FilePrint_Action()
{
    const QImage printCopy = ScaleMBS(q3, kPrintCopyWidth, kPrintCopyHeight);
    if (!mGlobals::bPrintOK)
        return false;
    // Fresh settings every time: what was chosen last time is not kept.
    QPrinter printer;
    QPageSetupDialog pageSetup(&printer);
    if (pageSetup.exec() != QDialog::Accepted)
        return false;
    QPrintDialog printDialog(&printer);
    if (printDialog.exec() != QDialog::Accepted)
        return false;
    printSheet(printer, printCopy);
    return false;
}
