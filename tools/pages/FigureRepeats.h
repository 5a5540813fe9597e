#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

// A whole figure or castle drawing and the pages that place it, directly or
// through a motif that contains it.
struct FigureRepeats
{
    QString id;
    QList<int> pages;
};

inline constexpr int kFigurePagesMax = 3;

// Ids of whole figures in one pose and whole castles: fig-*, castle-*, and
// the old single drawings of the first cast.
bool isFigureId(const QString& id);

// For each element id of an SVG document, the ids that <use> elements inside
// it name (href or xlink:href), and under "" every id used anywhere in it.
// Empty with `error` set when the document is not well-formed XML.
QMap<QString, QSet<QString>> usesById(const QByteArray& svg, QString* error);

// The figure drawings of `pages` (page number to drawing) placed on more than
// kFigurePagesMax pages, following uses through the groups of `motifs`.
// Sorted by id.
QList<FigureRepeats> figureRepeats(const QMap<int, QByteArray>& pages, const QList<QByteArray>& motifs,
                                   QString* error);
