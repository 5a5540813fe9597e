#pragma once

#include <cstddef>
#include <cstdint>

// The fuzz targets: each takes one input and returns whether everything the
// reader promises held for it. libFuzzer runs them with the sanitizers; the
// unit tests replay every input that ever failed.

// The bytes as a page file through the bitmap check and the picture
// accessor's decoding.
bool fuzzBitmapPicture(const uint8_t* data, size_t size);

// The bytes as a sound file through the WAV header reader.
bool fuzzWavHeader(const uint8_t* data, size_t size);

// The bytes as a help text file through the text accessor.
bool fuzzHelpText(const uint8_t* data, size_t size);
