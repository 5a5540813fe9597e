/*
 * Finds figure drawings placed on too many pages. usesById streams one SVG and records, for every
 * enclosing element id, the ids that <use> elements inside it name. figureRepeats first merges
 * these maps over all motif files, then for each page follows its used ids through the motifs to
 * everything shown and collects page numbers per figure id. Figures on more than kFigurePagesMax
 * pages are returned; any file that is not well-formed XML ends the run with an empty list and a
 * message.
 */
#include "FigureRepeats.h"

#include <QStringList>
#include <QXmlStreamReader>

bool isFigureId(const QString& id)
{
    // Built once and shared by every call.
    static const QSet<QString> oldFigures{
        QStringLiteral("tansy"),  QStringLiteral("king"),  QStringLiteral("queen"),      QStringLiteral("prince"),
        QStringLiteral("castle"), QStringLiteral("horse"), QStringLiteral("horse-side"), QStringLiteral("foal-side"),
    };
    return id.startsWith(QLatin1String("fig-")) || id.startsWith(QLatin1String("castle-")) || oldFigures.contains(id);
}

QMap<QString, QSet<QString>> usesById(const QByteArray& svg, QString* error)
{
    QMap<QString, QSet<QString>> uses;
    QStringList open; // ids of the elements enclosing the reader, "" for those without one
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto attributes = xml.attributes();
            // Every start element is pushed, with or without an id, so each end element pops its
            // own entry.
            open.append(attributes.value(QLatin1String("id")).toString());
            if (xml.name() != QLatin1String("use"))
                continue;
            QString href = attributes.value(QLatin1String("href")).toString();
            // The plain href is tried first, then the one in the xlink namespace.
            if (href.isEmpty())
                href = attributes.value(QLatin1String("http://www.w3.org/1999/xlink"), QLatin1String("href")).toString();
            // Only references of the form "#id" within the document count.
            if (!href.startsWith(QLatin1Char('#')))
                continue;
            const QString used = href.mid(1);
            uses[QString()].insert(used);
            // open already holds the <use> element's own id, so a <use> with an id is listed as
            // using its target too.
            for (const QString& id : open) {
                if (!id.isEmpty())
                    uses[id].insert(used);
            }
        } else if (xml.isEndElement()) {
            // The stream reader reports a self-closing element as a start and an end, so pushes
            // and pops stay balanced.
            open.removeLast();
        }
    }
    // On a parse error the partial map is discarded.
    if (xml.hasError()) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return {};
    }
    return uses;
}

QList<FigureRepeats> figureRepeats(const QMap<int, QByteArray>& pages, const QList<QByteArray>& motifs,
                                   QString* error)
{
    QMap<QString, QSet<QString>> motifUses;
    for (const QByteArray& motif : motifs) {
        QString why;
        QMap<QString, QSet<QString>> uses = usesById(motif, &why);
        // usesById fills the message on every failure, so a non-empty message means the motif
        // failed.
        if (!why.isEmpty()) {
            if (error)
                *error = QStringLiteral("a motif file: %1").arg(why);
            return {};
        }
        // Only uses under group ids are followed from pages, so the motif-wide entry is dropped.
        uses.remove(QString());
        // A later motif file's entry replaces an earlier one with the same id.
        motifUses.insert(uses);
    }

    QMap<QString, QList<int>> placed;
    for (auto page = pages.begin(); page != pages.end(); ++page) {
        QString why;
        const QMap<QString, QSet<QString>> uses = usesById(page.value(), &why);
        if (!why.isEmpty()) {
            if (error)
                *error = QStringLiteral("page %1: %2").arg(page.key()).arg(why);
            return {};
        }
        // Everything the page shows, through motifs that place other motifs.
        QSet<QString> shown;
        // A worklist with the shown set as guard, so motifs that place each other do not loop.
        QList<QString> next = uses.value(QString()).values();
        while (!next.isEmpty()) {
            const QString id = next.takeLast();
            if (shown.contains(id))
                continue;
            shown.insert(id);
            for (const QString& inner : motifUses.value(id))
                next.append(inner);
        }
        // shown is a set, so a page counts once per figure however often it places it; pages come
        // in key order, so each list ascends.
        for (const QString& id : shown) {
            if (isFigureId(id))
                placed[id].append(page.key());
        }
    }

    QList<FigureRepeats> repeats;
    // QMap iterates in key order, which gives the sort by id.
    for (auto figure = placed.begin(); figure != placed.end(); ++figure) {
        // A figure on 4 pages is reported, one on 3 is not.
        if (figure.value().size() > kFigurePagesMax)
            repeats.append({figure.key(), figure.value()});
    }
    return repeats;
}
