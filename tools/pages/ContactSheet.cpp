/*
 * Shrinks page pictures to gray thumbnails and lays them out in a grid of kColumns columns, sorted
 * by page number. add() only scales and stores an entry with its broken rules. render() copies and
 * sorts the entries, sizes the sheet from their count and paints each cell in turn: the thumbnail
 * or a gray placeholder, a frame, the page number, the caption from captionForPage and, for pages
 * that break rules, their names.
 */
#include "ContactSheet.h"

#include "coloring_window/pages/CaptionTable.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kMargin = 12;
constexpr int kLabelHeight = 64;
// The thumbnail starts kMargin into its cell and leaves kMargin after it, so neighbouring
// thumbnails are 2 * kMargin apart: 320 + 24 = 344 wide, 1720 for the sheet.
constexpr int kCellWidth = ContactSheet::kThumbWidth + 2 * kMargin;
// Only one margin per cell, since the cell's y offset adds the top one; 240 + 64 + 12 = 316.
constexpr int kCellHeight = ContactSheet::kThumbHeight + kLabelHeight + kMargin;

QFont sheetFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

void ContactSheet::add(int page, const QImage& picture, const QStringList& brokenRules)
{
    // A null thumbnail marks an unreadable page; render() draws a placeholder for it.
    QImage thumbnail;
    if (!picture.isNull()) {
        // Scaled smoothly from gray, so that the outlines stay visible at a
        // tenth of their size.
        thumbnail = picture.convertToFormat(QImage::Format_Grayscale8)
                        .scaled(kThumbWidth, kThumbHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Entries keep the order they were added in; render() sorts its own copy.
    m_entries.append({page, thumbnail, brokenRules});
}

QImage ContactSheet::render() const
{
    // A copy keeps render() const; the stable sort keeps a page added twice in the order it came.
    QList<Entry> entries = m_entries;
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.page < b.page; });
    // At least one row, so an empty sheet is still a valid picture: 0 entries give 1 row, 1720 by
    // 328; 7 entries give (7 + 4) / 5 = 2 rows, 2 * 316 + 12 = 644 high.
    const int rows = std::max<int>(1, int((entries.size() + kColumns - 1) / kColumns));
    QImage sheet(kColumns * kCellWidth, rows * kCellHeight + kMargin, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 236));

    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        // Entry 7 lands in column 2, row 1: (2 * 344 + 12, 316 + 12) = (700, 328).
        const QPoint cell((i % kColumns) * kCellWidth + kMargin, (i / kColumns) * kCellHeight + kMargin);
        const QRect thumbRect(cell, QSize(kThumbWidth, kThumbHeight));
        const bool broken = !entry.brokenRules.isEmpty();
        if (entry.thumbnail.isNull()) {
            painter.fillRect(thumbRect, QColor(200, 200, 200));
            painter.setFont(sheetFont(16, false));
            painter.setPen(Qt::black);
            painter.drawText(thumbRect, Qt::AlignCenter, QStringLiteral("cannot be read"));
        } else {
            painter.drawImage(thumbRect.topLeft(), entry.thumbnail);
        }
        // The frame is drawn after the picture, so the 4 px red pen overlaps the thumbnail's edge.
        painter.setPen(QPen(broken ? QColor(220, 0, 0) : QColor(150, 150, 150), broken ? 4 : 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(thumbRect.adjusted(-1, -1, 0, 0));

        // The label starts 4 px below the thumbnail and keeps the rest of kLabelHeight.
        const QRect label(cell.x(), thumbRect.bottom() + 4, kThumbWidth, kLabelHeight - 4);
        painter.setPen(Qt::black);
        painter.setFont(sheetFont(15, true));
        const QString number = QString::number(entry.page);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignTop, number);
        // Measured while the bold 15 px font is still set, so the caption starts just after the
        // number as drawn.
        const int numberWidth = painter.fontMetrics().horizontalAdvance(number + QLatin1Char(' '));
        painter.setFont(sheetFont(13, false));
        const QRect captionRect = label.adjusted(numberWidth, 1, 0, 0);
        painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, captionForPage(entry.page));
        if (broken) {
            painter.setPen(QColor(200, 0, 0));
            painter.setFont(sheetFont(13, true));
            // Drawn at the bottom of the same label rectangle that holds the number and caption.
            painter.drawText(label, Qt::AlignLeft | Qt::AlignBottom,
                             QStringLiteral("breaks: ") + entry.brokenRules.join(QStringLiteral(", ")));
        }
    }
    return sheet;
}
