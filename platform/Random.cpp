#include "Random.h"

Random::Random()
    : m_engine(std::random_device{}())
{
}

int Random::InRange(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_engine);
}
