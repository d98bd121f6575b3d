#pragma once
// 16-bit PCM mono WAV files at the kit's sample rate.

#include <string>

#include "tools/sounds/synth.h"

namespace Tavirone::Tools {

// Writes the samples (full scale ±1) with rounding; false when the file cannot be written.
bool WriteWav(const std::string& file, const Buffer& samples);

}  // namespace Tavirone::Tools
