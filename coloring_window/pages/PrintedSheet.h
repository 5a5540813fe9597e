#pragma once

#include <QImage>
#include <QString>

class QPrinter;

// The printed sheet, in the printer's own coordinates: the print copy of the
// page (800 by 600) reduced into 480 by 360 at (35, 35), and under it the
// footer, its first baseline at 500, wrapped at a width of 480. Ending the
// painting sends the one page to the printer.
void printSheet(QPrinter& printer, const QImage& printCopy);

// "Glimmerpage", an end of line, then the product web page address.
QString printFooter();
