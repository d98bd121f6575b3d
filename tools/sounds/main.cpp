// Writes every sound effect into the data folder given as the argument; --report prints their levels.

#include <cstdio>
#include <string>

#include "tools/sounds/effects.h"

int main(int argc, char** argv) {
    const bool report = argc == 3 && std::string(argv[2]) == "--report";
    if (argc != 2 && !report) {
        std::fprintf(stderr, "usage: %s DATA_DIR [--report]\n", argv[0]);
        return 2;
    }
    const int failed = Tavirone::Tools::WriteAllSounds(argv[1], report);
    if (failed > 0) {
        std::fprintf(stderr, "%d sounds could not be written under %s\n", failed, argv[1]);
        return 1;
    }
    return 0;
}
