/*
 * Measures caption text and steps its pixel size down one at a time from the design size until the
 * text fits the width, stopping at a floor.
 */
#include "CaptionFit.h"

#include <QFontMetrics>
#include <algorithm>

int captionWidth(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
}

int fittingTextSize(const QFont& font, const QString& text, int width, int designSize, int smallestSize)
{
    QFont sized = font;
    // smallestSize is never measured: with a design size of 12 and a floor of 9, sizes 12, 11 and
    // 10 are tried, and 9 is returned even if it is still too wide. A design size at or below the
    // floor returns the floor at once.
    for (int size = designSize; size > smallestSize; --size) {
        sized.setPixelSize(size);
        if (captionWidth(sized, text) <= width)
            return size;
    }
    return smallestSize;
}
