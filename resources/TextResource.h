#pragma once

#include <QString>

// One help text file of the resources folder, read once on first use and kept
// for the rest of the run. A file that cannot be read gives the empty text and
// is not looked for again.
class TextResource
{
public:
    // The largest help text read: the program's own are a few kilobytes, and
    // the help window lays out all of a text at once.
    static constexpr qint64 kFileLimit = 1024 * 1024;

    explicit TextResource(QString fileName);
    QString text();

private:
    QString m_fileName;
    QString m_text;
    bool m_loaded = false;
};
