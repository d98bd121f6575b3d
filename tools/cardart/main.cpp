// Writes every picture the app shows into the data folder given as the only argument.

#include <cstdio>
#include <string>

#include "tools/cardart/art.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    const int failed = Tavirone::Tools::WriteAllArt(argv[1]);
    if (failed > 0) {
        std::fprintf(stderr, "%d images could not be written under %s\n", failed, argv[1]);
        return 1;
    }
    return 0;
}
