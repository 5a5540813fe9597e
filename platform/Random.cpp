/*
 * Draws uniform numbers from each instance's own engine unless a shared source, set for tests,
 * answers for every instance.
 */
#include "Random.h"

#include <algorithm>

namespace {
Random::Source& source()
{
    static Random::Source chosen;
    return chosen;
}
} // namespace

Random::Random()
    : m_engine(std::random_device{}())
{
}

int Random::InRange(int low, int high)
{
    if (source())
        return std::clamp(source()(low, high), low, high);
    return std::uniform_int_distribution<int>(low, high)(m_engine);
}

void Random::setSource(Source chosen)
{
    source() = std::move(chosen);
}
