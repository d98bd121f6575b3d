// tavirone-drive: the real app offscreen on a clock that moves only when told to, played from a script.
// One command a line; one line of JSON an answer. See docs/driver.md.

#include <QCoreApplication>
#include <QMetaObject>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "tools/drive/commands.h"

// Options are read first, so a bad one exits with 2 before Qt or the harness starts. After that
// this thread runs the event loop and a reader thread posts each line into it, so that commands
// touch the harness on this thread alone.
int main(int argc, char** argv) {
    Tavirone::Testing::HarnessOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last without its value matches none of the branches below and ends as an
        // unknown option.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            std::fputs(Tavirone::Drive::Usage, stdout);
            return 0;
        } else if (arg == "--scene" && hasValue) {
            options.scene = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            options.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--data-dir" && hasValue) {
            options.dataDir = argv[++i];
        } else if (arg == "--lang" && hasValue) {
            options.language = argv[++i];
            if (options.language != "en" && options.language != "ja") {
                std::fprintf(stderr, "tavirone-drive: --lang takes en or ja\n");
                return 2;
            }
        } else if (arg == "--size" && hasValue) {
            // "1280x720" fills both numbers and gives 2; "1280" gives 1 and is refused.
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2) {
                std::fprintf(stderr, "tavirone-drive: --size takes WIDTHxHEIGHT\n");
                return 2;
            }
        } else if (arg == "--rooms" && hasValue) {
            options.rooms = argv[++i];
        } else {
            std::fprintf(stderr, "tavirone-drive: unknown option %s (try --help)\n", arg.c_str());
            return 2;
        }
    }
    Tavirone::Testing::Harness::EnsureQt();
    Tavirone::Testing::Harness harness(options);
    for (const auto& e : harness.SceneErrors())
        std::fprintf(stderr, "tavirone-drive: %s\n", e.c_str());

    // Lines are read on a thread of their own so that sockets are served while the script thinks.
    std::thread reader([&] {
        std::string line;
        while (std::getline(std::cin, line)) {
            // Blocks the reader until the answer is written, so commands run one at a time and
            // answers keep their order.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [&harness, line] {
                    if (line.find_first_not_of(" \t\r") == std::string::npos) return;
                    std::string answer = Tavirone::Drive::Run(harness, line);
                    std::fwrite(answer.data(), 1, answer.size(), stdout);
                    std::fputc('\n', stdout);
                    // Without the flush an answer could sit in the buffer while the script waits
                    // for it.
                    std::fflush(stdout);
                },
                Qt::BlockingQueuedConnection);
        }
        // Queued, so an input that ends before exec() starts still stops the loop.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
    const int code = QCoreApplication::exec();
    // The thread holds a reference to the harness, so it must end first.
    reader.join();
    return code;
}
