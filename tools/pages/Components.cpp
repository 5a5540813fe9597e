#include "Components.h"

#include <algorithm>

namespace {

struct Run
{
    int x0; // first cell
    int x1; // one past the last cell
    int id;
};

int findRoot(std::vector<int>& parent, int i)
{
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

} // namespace

Components connectedComponents(const Grid<std::uint8_t>& mask, bool eightConnected)
{
    const int w = mask.width;
    const int h = mask.height;
    // Runs of one row touch runs of the row above when they overlap, or, with
    // eight neighbours, when they meet at a corner.
    const int reach = eightConnected ? 1 : 0;
    std::vector<int> parent;
    std::vector<std::vector<Run>> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* m = mask.row(y);
        auto& runs = rows[y];
        for (int x = 0; x < w;) {
            if (!m[x]) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x < w && m[x])
                ++x;
            const int id = int(parent.size());
            parent.push_back(id);
            runs.push_back({x0, x, id});
        }
        if (y == 0)
            continue;
        const auto& above = rows[y - 1];
        std::size_t a = 0;
        for (const Run& run : runs) {
            while (a < above.size() && above[a].x1 + reach <= run.x0)
                ++a;
            for (std::size_t b = a; b < above.size() && above[b].x0 < run.x1 + reach; ++b) {
                const int r1 = findRoot(parent, run.id);
                const int r2 = findRoot(parent, above[b].id);
                if (r1 != r2)
                    parent[std::max(r1, r2)] = std::min(r1, r2);
            }
        }
    }

    // Roots are always the smallest run number of their component, so numbering
    // roots in run order numbers components by their first cell.
    Components out{Grid<std::int32_t>(w, h, -1), 0};
    std::vector<int> number(parent.size(), -1);
    for (std::size_t i = 0; i < parent.size(); ++i) {
        const int root = findRoot(parent, int(i));
        if (number[root] < 0)
            number[root] = out.count++;
        number[i] = number[root];
    }
    for (int y = 0; y < h; ++y) {
        std::int32_t* l = out.label.row(y);
        for (const Run& run : rows[y])
            std::fill(l + run.x0, l + run.x1, number[run.id]);
    }
    return out;
}
