#pragma once

#include <QFont>
#include <QString>

// The caption's text size in pixels at the window's design, and the smallest
// size a long caption may shrink to.
inline constexpr int kCaptionTextSize = 12;
inline constexpr int kCaptionSmallestTextSize = 9;

// The width in pixels that `text` takes in `font`, overhanging glyphs included.
int captionWidth(const QFont& font, const QString& text);

// The text size at which `text` in `font` fits on one line of `width`
// pixels: `designSize` when it fits there, otherwise the largest smaller
// size that fits, and never below `smallestSize`.
int fittingTextSize(const QFont& font, const QString& text, int width, int designSize, int smallestSize);
