#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// One picture file of the resources folder, read on first use and kept for
// the rest of the run. A missing or unreadable file gives no picture (a null
// image) and is looked for again at the next call.
class PictureResource
{
public:
    // `largest`: the largest picture taken from the file; a header declaring
    // more is refused before anything is decoded.
    PictureResource(QString fileName, QSize largest);
    // Every caller gets the same stored picture (equal cacheKey()); callers
    // that change pixels draw a copy first.
    QImage picture();
    // Every picture is read again at its next use, as at the start of a run
    // (for tests that change the resources folder).
    static void forgetAll();

    // The picture of a whole bitmap file no larger than `largest`, or no
    // picture for anything else: another format, a layout that cannot be
    // checked, a file cut short, a larger picture.
    static QImage decode(const QByteArray& file, QSize largest);
    // The most bytes a bitmap file of at most `largest` pixels needs, in any
    // layout; larger files are not read.
    static qint64 fileLimit(QSize largest);

private:
    QString m_fileName;
    QSize m_largest;
    QImage m_picture;
    int m_generation = 0;
};
