/*
 * Streams a 44-byte header and then the samples straight to disk, with sizes computed up front so
 * nothing is patched afterwards.
 */
#include "tools/sounds/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace Tavirone::Tools {

namespace {
// Emits the low `bytes` bytes of v, least significant first, as RIFF expects: 0x1234 in 2 bytes
// gives 34 12.
void Put(std::ofstream& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

bool WriteWav(const std::string& file, const Buffer& samples) {
    std::error_code ec;
    // An error here is ignored; if the directory is unusable, the open fails and the final stream
    // check returns false.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // 36 = "WAVE" (4) + format chunk (8 + 16) + data chunk header (8).
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);  // format chunk size
    Put(out, 1, 2);   // PCM
    Put(out, 1, 2);   // mono
    Put(out, SampleRate, 4);
    Put(out, SampleRate * 2, 4);  // bytes a second
    Put(out, 2, 2);               // bytes a frame
    Put(out, 16, 2);              // bits a sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (double v : samples) {
        // Clamping first keeps the value within int16_t; 0.5 becomes 16384, -1 becomes -32767.
        const long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767);
        Put(out, static_cast<uint32_t>(static_cast<int16_t>(s)) & 0xFFFF, 2);
    }
    return static_cast<bool>(out);
}

}  // namespace Tavirone::Tools
