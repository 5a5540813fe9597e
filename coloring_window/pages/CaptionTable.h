#pragma once

#include <QString>

inline constexpr int kPageCount = 100;

// The caption of a page, 1 to 100; the empty text for any other number.
QString captionForPage(int page);
