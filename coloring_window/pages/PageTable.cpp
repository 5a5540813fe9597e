/*
 * Pairs each page number with the function that returns its art, and builds the file name, counter
 * text and damage message for a page number. pageArt finds a page by comparing the given file name
 * with each entry's, for example "p7.bmp" for page 7.
 */
#include "PageTable.h"

#include "coloring_window/pages/CaptionTable.h"
#include "resources/Resources.h"

#include <array>

namespace {

struct PageEntry
{
    int number;
    QImage (*art)();
};

// Each number the list gives becomes an entry that pairs n with the resource function pn.
#define GLIMMERPAGE_PAGE_ENTRY(n) PageEntry{n, &p##n},
constexpr std::array<PageEntry, kPageCount> kPages = {GLIMMERPAGE_PAGE_NUMBERS(GLIMMERPAGE_PAGE_ENTRY)};
#undef GLIMMERPAGE_PAGE_ENTRY

} // namespace

QString pageFileName(int page)
{
    return QStringLiteral("p%1.bmp").arg(page);
}

QString pageCounterText(int page)
{
    return QStringLiteral("Page ") + QString::number(page) + QStringLiteral(" of ") + QString::number(kPageCount);
}

QImage pageArt(const QString& fileName, bool* found)
{
    for (const PageEntry& entry : kPages) {
        if (pageFileName(entry.number) == fileName) {
            *found = true;
            return entry.art();
        }
    }
    *found = false;
    return {};
}

QString damagedPageMessage(int page)
{
    return QStringLiteral("Program resources damaged.  [GLM102-") + QString::number(page) + QStringLiteral("]");
}
