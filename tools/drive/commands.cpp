/*
 * Turns one line of text into a call on the harness and the outcome into one line of JSON. Run
 * takes the first word as the command, reads its arguments from the same stream and answers
 * through Ok or Error, except that `look` returns the harness's own JSON. Nothing is kept here
 * between lines: a stroke made of down, move and up lives in the harness.
 */
#include "tools/drive/commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace Tavirone::Drive {

const char* const Usage =
    "Usage: tavirone-drive [--scene Launcher] [--seed N] [--data-dir DIR] [--lang en|ja] [--size 640x1136]\n"
    "                      [--rooms ws://127.0.0.1:PORT]\n"
    "Reads commands from standard input: step S, tap X Y, drag X1 Y1 X2 Y2, down X Y, move X Y, up,\n"
    "touch X1 Y1 X2 Y2, press NAME, type TEXT, look, shot FILE.png\n";

namespace {

std::string Error(const std::string& text) {
    // Building the answer as JSON escapes quotes in the text, which may echo what the caller
    // typed.
    return nlohmann::json{{"ok", false}, {"error", text}}.dump();
}
std::string Ok() {
    return R"({"ok":true})";
}

}  // namespace

std::string Run(Testing::Harness& h, const std::string& line) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    // False when a number is missing or unreadable; words beyond `count` are ignored.
    auto numbers = [&](int count, double* out) {
        for (int i = 0; i < count; ++i)
            if (!(in >> out[i])) return false;
        return true;
    };
    double v[4];
    // A script may touch a screen it never looked at: it is drawn first, as a shown window would be.
    if (command == "tap" || command == "drag" || command == "down" || command == "touch") h.Draw();
    if (command == "step") {
        // The range is tested only after a successful read, as `v` starts uninitialised.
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
    if (command == "touch") {
        if (!numbers(4, v)) return Error("touch takes X1 Y1 X2 Y2");
        h.TouchDrag(v[0], v[1], v[2], v[3]);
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
        // An empty answer means success; otherwise it is the reason, passed on as the error.
        std::string why = h.Press(name);
        return why.empty() ? Ok() : Error(why);
    }
    if (command == "type") {
        std::string text;
        std::getline(in, text);
        // Drops only the space that separates the command, so further leading spaces are typed.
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
    // A blank line ends here too, with an empty name.
    return Error("unknown command \"" + command + "\"");
}

}  // namespace Tavirone::Drive
