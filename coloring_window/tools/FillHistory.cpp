#include "coloring_window/tools/FillHistory.h"

#include <algorithm>

void FillHistory::record(QRgb before, std::vector<FillRun> runs)
{
    // A fill's runs are gathered in a growing vector: only what is used is kept.
    runs.shrink_to_fit();
    m_fills.push_back({before, std::move(runs)});
}

bool FillHistory::undo(QImage& picture)
{
    if (m_fills.empty())
        return false;
    const Fill& fill = m_fills.back();
    if (picture.depth() == 32) {
        for (const FillRun& run : fill.runs) {
            // Never written outside the picture, whatever picture it is given.
            const int left = std::max(run.left, 0);
            const int right = std::min(run.right, picture.width() - 1);
            if (run.row < 0 || run.row >= picture.height() || left > right)
                continue;
            auto* row = reinterpret_cast<quint32*>(picture.scanLine(run.row));
            std::fill(row + left, row + right + 1, quint32(fill.before));
        }
    }
    m_fills.pop_back();
    return true;
}

void FillHistory::clear()
{
    m_fills.clear();
}
