#pragma once
// Everything the art generator writes, by folder of the data directory.

#include <string>

namespace Tavirone::Tools {

// Writes CardSet/, CardReverse/, Card/, Store/, Emblem/ and Icon/ under `dataDir`; the answer is the number of files
// that could not be written.
int WriteAllArt(const std::string& dataDir);

}  // namespace Tavirone::Tools
