#pragma once

#include <QImage>
#include <QString>

// One picture file of the resources folder, read on first use and kept for
// the rest of the run. A missing or unreadable file gives no picture (a null
// image) and is looked for again at the next call.
class PictureResource
{
public:
    explicit PictureResource(QString fileName);
    // Every caller gets the same stored picture (equal cacheKey()); callers
    // that change pixels draw a copy first.
    QImage picture();

private:
    QString m_fileName;
    QImage m_picture;
};
