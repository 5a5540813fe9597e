#pragma once

#include <QImage>
#include <QString>

// The pages of the book: page N is the file "pN.bmp" and its picture resource.

// "p" + the page number in decimal + ".bmp", without leading zeros.
QString pageFileName(int page);

// "Page N of 100".
QString pageCounterText(int page);

// The page art of the page whose file is `fileName`. `found` tells whether the
// name is a page of the book at all; the art is null when its file is missing
// or cannot be read.
QImage pageArt(const QString& fileName, bool* found);

// The message for a page file that is missing, unreadable or fails its probe
// points: "Program resources damaged.  [GLM102-N]".
QString damagedPageMessage(int page);
