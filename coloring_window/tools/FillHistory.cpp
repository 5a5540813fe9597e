/*
 * record sorts a fill's runs and hashes them into a key. It then reuses the runs of an earlier
 * fill that has the same key and equal runs. undo repaints the newest fill's runs with its before
 * color and drops that fill.
 */
#include "coloring_window/tools/FillHistory.h"

#include <QHashFunctions>
#include <algorithm>

namespace {

bool sameRuns(const std::vector<FillRun>& a, const std::vector<FillRun>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const FillRun& r, const FillRun& s) {
        return r.row == s.row && r.left == s.left && r.right == s.right;
    });
}

} // namespace

void FillHistory::record(QRgb before, std::vector<FillRun> runs)
{
    // In one order, whatever seed the area was filled from.
    std::sort(runs.begin(), runs.end(), [](const FillRun& a, const FillRun& b) {
        // Sorted by row, then by left end, so two fills of the same area give equal vectors and
        // equal keys.
        return a.row != b.row ? a.row < b.row : a.left < b.left;
    });
    const std::size_t key = qHashRange(reinterpret_cast<const int*>(runs.data()),
                                       reinterpret_cast<const int*>(runs.data() + runs.size()));
    Runs kept = shared(key, runs);
    if (!kept) {
        // Gathered in a growing vector: only what is used is kept.
        runs.shrink_to_fit();
        kept = std::make_shared<const std::vector<FillRun>>(std::move(runs));
    }
    m_fills.push_back({before, key, std::move(kept)});
}

FillHistory::Runs FillHistory::shared(std::size_t key, const std::vector<FillRun>& runs) const
{
    // Searched newest first. The key only narrows the search; the size and every run are compared
    // too, since different runs can share a key.
    for (auto fill = m_fills.rbegin(); fill != m_fills.rend(); ++fill) {
        if (fill->key == key && fill->runs->size() == runs.size() && sameRuns(*fill->runs, runs))
            return fill->runs;
    }
    return nullptr;
}

bool FillHistory::undo(QImage& picture)
{
    if (m_fills.empty())
        return false;
    const Fill& fill = m_fills.back();
    if (picture.depth() == 32) {
        for (const FillRun& run : *fill.runs) {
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
