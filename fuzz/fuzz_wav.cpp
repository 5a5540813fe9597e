/*
 * Checks that any header the WAV reader accepts describes a layout the sound system plays, with
 * sample data that fits in the input.
 */
#include "fuzz/FuzzTargets.h"

#include "platform/SoundWav.h"

#include <cstdlib>

bool fuzzWavHeader(const uint8_t* data, size_t size)
{
    const std::optional<WavInfo> info = parseWavInfo(QByteArrayView(data, qsizetype(size)));
    if (!info)
        return true;
    // Only what the sound system plays, with samples that are in the file.
    const bool layout = (info->channels == 1 || info->channels == 2)
        && (info->bitsPerSample == 8 || info->bitsPerSample == 16 || info->bitsPerSample == 32)
        && info->sampleRate >= 1000 && info->sampleRate <= 192000;
    // Example: a 44-byte input whose header claims 100 data bytes fails, as does one that claims
    // none.
    return layout && info->dataBytes > 0 && info->dataBytes <= qint64(size) && info->length().count() >= 0;
}

#ifdef GLIMMERPAGE_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzzWavHeader(data, size))
        std::abort();
    return 0;
}
#endif
