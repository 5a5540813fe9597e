#include "app/mGlobals.h"
#include "platform/Random.h"
#include "platform/Yield.h"
#include "sound/ToneRules.h"

namespace mGlobals {

void mRandomInstrument()
{
    if (!bUseRandomInstrument) {
        iInstrument = kDefaultInstrument;
        return;
    }
    Random random;
    int instrument = random.InRange(1, 64);
    while (instrument == iInstrument) {
        YieldToFramework();
        instrument = random.InRange(1, 64);
    }
    iInstrument = instrument;
}

} // namespace mGlobals
