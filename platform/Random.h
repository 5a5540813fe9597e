#pragma once

#include <functional>
#include <random>

// A random number generator seeded anew for every instance.
class Random
{
public:
    Random();
    // A number from `low` to `high`, both ends included.
    int InRange(int low, int high);

    // Where every generator takes its numbers from, for tests that must know
    // them; an empty source restores chance.
    using Source = std::function<int(int low, int high)>;
    static void setSource(Source source);

private:
    std::mt19937 m_engine;
};
