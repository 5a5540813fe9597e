#pragma once

#include "platform/FillRun.h"

#include <QImage>
#include <QRgb>
#include <cstddef>
#include <memory>
#include <vector>

// The fills made on one page picture, newest last, so that they can be taken
// back one at a time down to the uncolored page. Each fill keeps only what it
// changed: the runs of pixels it recolored and the one color they all had.
// An area filled again and again recolors the same runs each time: those are
// kept once and shared.
class FillHistory
{
public:
    // Records a fill that recolored `runs`, whose pixels all were `before`.
    void record(QRgb before, std::vector<FillRun> runs);
    // Gives the pixels of the newest fill their color from before it, and
    // forgets that fill. False, with nothing changed, when there is none.
    bool undo(QImage& picture);
    void clear();
    bool isEmpty() const { return m_fills.empty(); }
    std::size_t size() const { return m_fills.size(); }

private:
    using Runs = std::shared_ptr<const std::vector<FillRun>>;
    struct Fill
    {
        QRgb before;
        std::size_t key; // of the runs, to find the same runs quickly
        Runs runs;
    };
    Runs shared(std::size_t key, const std::vector<FillRun>& runs) const;

    std::vector<Fill> m_fills;
};
