/*
 * Supplies pooled memory for grids and two distance computations on masks. squaredDistanceTo
 * sweeps each column down and up for vertical distances, squares them, then replaces each row by
 * the lower envelope of parabolas to get exact squared Euclidean distances, optionally limited by
 * the border. withinDistance uses the same column sweep capped just past its reach and then a
 * direct minimum over nearby columns, giving only a yes or no per cell. Large buffers go through
 * one process-wide pool, a mutex-guarded map from rounded size to released blocks.
 */
#include "DistanceTransform.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

// 2 MiB, the size the large buffers are rounded and aligned to.
constexpr std::size_t kHugePage = std::size_t(2) << 20;

struct BufferPool
{
    std::mutex mutex;
    std::multimap<std::size_t, void*> free;
};

BufferPool& pool()
{
    // Never deleted, so it stays usable by grids released during static destruction at exit.
    static BufferPool* instance = new BufferPool;
    return *instance;
}

// Distance along each column to the nearest feature cell, capped at `cap`,
// swept down and up a whole row at a time so that memory is read in order.
template <typename Squared>
void columnDistances(const Grid<std::uint8_t>& feature, Grid<std::int32_t>& out, std::int32_t cap, Squared squared)
{
    const int w = feature.width;
    const int h = feature.height;
    // run[x] is the distance to the last feature seen in column x; cap stands for none seen yet.
    std::vector<std::int32_t> run(static_cast<std::size_t>(w), cap);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* in = feature.row(y);
        std::int32_t* o = out.row(y);
        for (int x = 0; x < w; ++x) {
            // With cap 5 and a feature at y = 2 only, the downward pass gives 5, 5, 0, 1, 2 for y
            // = 0 to 4.
            run[x] = in[x] ? 0 : std::min(run[x] + 1, cap);
            o[x] = run[x];
        }
    }
    std::fill(run.begin(), run.end(), cap);
    for (int y = h - 1; y >= 0; --y) {
        std::int32_t* o = out.row(y);
        for (int x = 0; x < w; ++x) {
            // The upward pass takes the smaller of the downward distance and the distance to a
            // feature below; squaring waits until both are known.
            run[x] = std::min(o[x], std::min(run[x] + 1, cap));
            o[x] = squared(run[x]);
        }
    }
}

// Lower envelope of the parabolas (q - i)^2 + f[i] over the finite f[i]:
// the one-dimensional pass of Felzenszwalb and Huttenlocher, in place. The
// envelope's breakpoints are kept as fractions, so that no division is needed.
struct Envelope
{
    std::vector<int> v;              // apex of each parabola in the envelope
    std::vector<std::int64_t> num;   // where it starts, num / den
    std::vector<std::int64_t> den;
    std::vector<std::int32_t> f;

    // Sized once for the row width and reused for every row.
    explicit Envelope(int n) : v(std::size_t(n)), num(std::size_t(n)), den(std::size_t(n)), f(std::size_t(n)) {}

    void run(std::int32_t* out, int n)
    {
        // out is overwritten in the second loop while the original values are still read, so they
        // are copied to f first.
        std::copy(out, out + n, f.begin());
        int k = -1;
        for (int q = 0; q < n; ++q) {
            // Sentinel cells have no feature in their column and add no parabola.
            if (f[q] >= kFarAway)
                continue;
            // With g[i] = f[i] + i^2, parabolas p and q cross at (g[q] - g[p]) / (2 (q - p)), kept
            // as sn / sd; sd is positive since q > p, so cross-multiplying below keeps the
            // comparison's direction.
            const std::int64_t fq = std::int64_t(f[q]) + std::int64_t(q) * q;
            std::int64_t sn = 0, sd = 1;
            // Drops parabolas that the new one hides from where they start on. Example: features
            // at 0 and 4 with f = 0: q = 4 gives sn = 16, sd = 8, so parabola 4 starts at 2.
            while (k >= 0) {
                const int p = v[k];
                sn = fq - (std::int64_t(f[p]) + std::int64_t(p) * p);
                sd = 2 * std::int64_t(q - p);
                // The first parabola starts at minus infinity.
                if (k == 0 || sn * den[k] > num[k] * sd)
                    break;
                --k;
            }
            ++k;
            v[k] = q;
            num[k] = sn;
            den[k] = sd;
        }
        // No finite value in the row means no feature anywhere in the picture.
        if (k < 0) {
            std::fill(out, out + n, kFarAway);
            return;
        }
        int j = 0;
        for (int q = 0; q < n; ++q) {
            // Moves to parabola j + 1 once q lies past its start; in the example above, q = 2
            // stays with apex 0 (distance 4), q = 3 takes apex 4 (distance 1).
            while (j < k && num[j + 1] < std::int64_t(q) * den[j + 1])
                ++j;
            const std::int64_t d = std::int64_t(q - v[j]) * (q - v[j]) + f[v[j]];
            // Capped so that a far result never exceeds the sentinel.
            out[q] = std::int32_t(std::min<std::int64_t>(d, kFarAway));
        }
    }
};

} // namespace

void* allocatePageBuffer(std::size_t bytes)
{
    if (bytes < kHugePage) {
        // malloc(0) may return null, so at least one byte is asked for and null only means
        // failure.
        if (void* p = std::malloc(bytes ? bytes : 1))
            return p;
        throw std::bad_alloc();
    }
    // Rounds up to whole huge pages, as aligned_alloc needs a multiple of the alignment: 5,000,000
    // bytes become 3 pages, 6,291,456 bytes.
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    {
        BufferPool& buffers = pool();
        const std::lock_guard lock(buffers.mutex);
        // Only a block of exactly the rounded size is reused; blocks of other sizes stay in the
        // pool, which gives nothing back to the system.
        const auto kept = buffers.free.find(rounded);
        if (kept != buffers.free.end()) {
            void* p = kept->second;
            buffers.free.erase(kept);
            return p;
        }
    }
    void* p = std::aligned_alloc(kHugePage, rounded);
    if (!p)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only a hint; its result is not checked.
    madvise(p, rounded, MADV_HUGEPAGE);
#endif
    return p;
}

void releasePageBuffer(void* p, std::size_t bytes)
{
    // The size must be the one allocated with, so the same branch and pool key are chosen;
    // PageBufferAllocator passes n * sizeof(T) both times.
    if (bytes < kHugePage) {
        std::free(p);
        return;
    }
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    BufferPool& buffers = pool();
    const std::lock_guard lock(buffers.mutex);
    buffers.free.emplace(rounded, p);
}

Grid<std::int32_t> squaredDistanceTo(const Grid<std::uint8_t>& feature, bool borderIsFeature)
{
    const int w = feature.width;
    const int h = feature.height;
    Grid<std::int32_t> out(w, h);

    columnDistances(feature, out, kFarAway,
                    [](std::int32_t d) { return d >= kFarAway ? kFarAway : d * d; });
    // One envelope, sized for a row, serves all rows.
    Envelope envelope(w);
    for (int y = 0; y < h; ++y)
        envelope.run(out.row(y), w);

    if (borderIsFeature) {
        for (int y = 0; y < h; ++y) {
            std::int32_t* o = out.row(y);
            // Distance to the cell just outside the nearest edge: y = 0 gives 1; with w = 10, x =
            // 9 gives 1.
            const int dy = std::min(y + 1, h - y);
            for (int x = 0; x < w; ++x) {
                const int d = std::min(dy, std::min(x + 1, w - x));
                o[x] = std::min(o[x], d * d);
            }
        }
    }
    return out;
}

Grid<std::uint8_t> withinDistance(const Grid<std::uint8_t>& feature, std::int32_t maxSquared)
{
    const int w = feature.width;
    const int h = feature.height;
    // reach is the largest whole distance within maxSquared: 8 gives 2, since 3 * 3 = 9 is over; 0
    // gives 0.
    int reach = 0;
    while (std::int32_t(reach + 1) * (reach + 1) <= maxSquared)
        ++reach;
    Grid<std::int32_t> column(w, h);
    const std::int32_t far = maxSquared + 1;
    // Cells beyond reach get reach + 1, whose square already exceeds maxSquared; capping at far
    // keeps the sums below small.
    columnDistances(feature, column, reach + 1, [far](std::int32_t d) { return std::min(d * d, far); });

    // Along each row, the smallest dx^2 + column^2 over the cells up to the
    // reach to either side.
    Grid<std::uint8_t> out(w, h);
    std::vector<std::int32_t> best(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        const std::int32_t* c = column.row(y);
        std::int32_t* b = best.data();
        std::copy(c, c + w, b);
        // Costs about w * h * reach steps, which is why this suits only small distances.
        for (int dx = 1; dx <= reach && dx < w; ++dx) {
            const std::int32_t step = dx * dx;
            for (int x = 0; x + dx < w; ++x)
                b[x] = std::min(b[x], c[x + dx] + step);
            for (int x = dx; x < w; ++x)
                b[x] = std::min(b[x], c[x - dx] + step);
        }
        std::uint8_t* o = out.row(y);
        for (int x = 0; x < w; ++x)
            o[x] = b[x] <= maxSquared;
    }
    return out;
}
