#pragma once

#include <QImage>
#include <QList>
#include <QStringList>

// One picture showing many pages small, each with its number and caption, so
// the whole book can be looked over at once. Pages that break a rule get a
// red frame and the names of the rules.
class ContactSheet
{
public:
    static constexpr int kColumns = 5;
    static constexpr int kThumbWidth = 320;
    static constexpr int kThumbHeight = 240;

    // `picture` may be null for a page file that could not be read.
    void add(int page, const QImage& picture, const QStringList& brokenRules);
    QImage render() const;

private:
    struct Entry
    {
        int page;
        QImage thumbnail;
        QStringList brokenRules;
    };
    QList<Entry> m_entries;
};
