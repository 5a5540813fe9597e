#pragma once

#include <random>

// A random number generator seeded anew for every instance.
class Random
{
public:
    Random();
    // A number from `low` to `high`, both ends included.
    int InRange(int low, int high);

private:
    std::mt19937 m_engine;
};
