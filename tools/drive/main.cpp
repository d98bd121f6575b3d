// tavirone-drive: the real app offscreen on a clock that moves only when told to, played from a script.
// One command a line; one line of JSON an answer. See docs/driver.md.

#include <QCoreApplication>
#include <QMetaObject>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "tests/harness.h"

namespace {

const char* const Usage =
    "Usage: tavirone-drive [--scene Launcher] [--seed N] [--data-dir DIR] [--lang en|ja] [--size 640x1136]\n"
    "                      [--rooms ws://127.0.0.1:PORT]\n"
    "Reads commands from standard input: step S, tap X Y, drag X1 Y1 X2 Y2, down X Y, move X Y, up,\n"
    "press NAME, type TEXT, look, shot FILE.png\n";

std::string Error(const std::string& text) {
    return nlohmann::json{{"ok", false}, {"error", text}}.dump();
}
std::string Ok() {
    return R"({"ok":true})";
}

std::string Run(Tavirone::Testing::Harness& h, const std::string& line) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    auto numbers = [&](int count, double* out) {
        for (int i = 0; i < count; ++i)
            if (!(in >> out[i])) return false;
        return true;
    };
    double v[4];
    if (command == "step") {
        if (!numbers(1, v) || v[0] < 0 || v[0] > 3600) return Error("step takes seconds");
        h.Step(v[0]);
        return Ok();
    }
    if (command == "tap") {
        if (!numbers(2, v)) return Error("tap takes X Y");
        h.Tap(v[0], v[1]);
        return Ok();
    }
    if (command == "drag") {
        if (!numbers(4, v)) return Error("drag takes X1 Y1 X2 Y2");
        h.Drag(v[0], v[1], v[2], v[3]);
        return Ok();
    }
    if (command == "down" || command == "move") {
        if (!numbers(2, v)) return Error(command + " takes X Y");
        command == "down" ? h.Down(v[0], v[1]) : h.Move(v[0], v[1]);
        return Ok();
    }
    if (command == "up") {
        h.Up();
        return Ok();
    }
    if (command == "press") {
        std::string name;
        in >> name;
        if (name.empty()) return Error("press takes a name");
        std::string why = h.Press(name);
        return why.empty() ? Ok() : Error(why);
    }
    if (command == "type") {
        std::string text;
        std::getline(in, text);
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        std::string why = h.Type(text);
        return why.empty() ? Ok() : Error(why);
    }
    if (command == "look") return h.TakeLook().ToJson();
    if (command == "shot") {
        std::string file;
        in >> file;
        if (file.empty()) return Error("shot takes a file");
        return h.Shot(file) ? Ok() : Error("could not write " + file);
    }
    return Error("unknown command \"" + command + "\"");
}

}  // namespace

int main(int argc, char** argv) {
    Tavirone::Testing::HarnessOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            std::fputs(Usage, stdout);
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
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [&harness, line] {
                    if (line.find_first_not_of(" \t\r") == std::string::npos) return;
                    std::string answer = Run(harness, line);
                    std::fwrite(answer.data(), 1, answer.size(), stdout);
                    std::fputc('\n', stdout);
                    std::fflush(stdout);
                },
                Qt::BlockingQueuedConnection);
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
    const int code = QCoreApplication::exec();
    reader.join();
    return code;
}
