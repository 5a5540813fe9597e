#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Picture-sized buffers come in huge pages where the system offers them, and
// released ones are kept for the next picture: a page check touches a few
// hundred megabytes, and faulting in fresh memory in small pages costs more
// than the computation itself.
void* allocatePageBuffer(std::size_t bytes);
void releasePageBuffer(void* p, std::size_t bytes);

template <typename T>
struct PageBufferAllocator
{
    using value_type = T;

    PageBufferAllocator() = default;
    template <typename U>
    PageBufferAllocator(const PageBufferAllocator<U>&) {}

    T* allocate(std::size_t n) { return static_cast<T*>(allocatePageBuffer(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { releasePageBuffer(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const PageBufferAllocator<U>&) const { return true; }
};

// A picture-sized grid stored row by row.
template <typename T>
struct Grid
{
    int width = 0;
    int height = 0;
    std::vector<T, PageBufferAllocator<T>> cells;

    Grid() = default;
    Grid(int w, int h, T fill = T()) : width(w), height(h), cells(std::size_t(w) * std::size_t(h), fill) {}
    T& at(int x, int y) { return cells[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    const T& at(int x, int y) const { return cells[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    T* row(int y) { return cells.data() + std::size_t(y) * std::size_t(width); }
    const T* row(int y) const { return cells.data() + std::size_t(y) * std::size_t(width); }
};

// Larger than any squared distance inside a page; a page diagonal squared
// can still be added to it without overflow.
inline constexpr std::int32_t kFarAway = std::int32_t(1) << 30;

// Exact squared Euclidean distance from every cell to the nearest cell where
// `feature` is non-zero (Felzenszwalb and Huttenlocher's two separable passes),
// kFarAway where there is none. With `borderIsFeature`, the cells just outside
// the grid count as features too.
Grid<std::int32_t> squaredDistanceTo(const Grid<std::uint8_t>& feature, bool borderIsFeature = false);

// Cells whose squared distance to a cell where `feature` is non-zero is at
// most `maxSquared`; for a small distance cheaper than a distance transform.
Grid<std::uint8_t> withinDistance(const Grid<std::uint8_t>& feature, std::int32_t maxSquared);
