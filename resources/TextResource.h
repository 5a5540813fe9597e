#pragma once

#include <QString>

// One help text file of the resources folder, read once on first use and kept
// for the rest of the run. A file that cannot be read gives the empty text and
// is not looked for again.
class TextResource
{
public:
    // The largest help text read. The program's own are a few kilobytes; the
    // help window lays out a whole paragraph at once, in time that grows with
    // the square of its length: a single line of 64 KB takes under a second,
    // one of 1 MB minutes.
    static constexpr qint64 kFileLimit = 64 * 1024;

    explicit TextResource(QString fileName);
    QString text();
    // Every text is read again at its next use (for tests that change the
    // resources folder).
    static void forgetAll();

private:
    QString m_fileName;
    QString m_text;
    bool m_loaded = false;
    int m_generation = 0;
};
