// The driver's pointer scrolls what a real mouse scrolls, and its `touch` what a finger does: a long dialog down
// to its last rows and the home screen's list down to its lowest tiles, each by its own commands.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/drive/commands.h"

namespace Tavirone::Drive {
namespace {

using nlohmann::json;

json Send(Testing::Harness& h, const std::string& line) {
    const json answer = json::parse(Drive::Run(h, line));
    EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
    return answer;
}

// The top of the named control on the screen, or nothing when it is not shown.
std::optional<double> Top(Testing::Harness& h, const std::string& name) {
    const json look = Send(h, "look");
    for (const auto& c : look["controls"])
        if (c["name"] == name) return c["rect"][1].get<double>();
    return std::nullopt;
}

// An upward stroke from (320, from) to (320, to) in one of the driver's forms.
std::vector<std::string> Stroke(const std::string& form, int from, int to) {
    const std::string way = " 320 " + std::to_string(from) + " 320 " + std::to_string(to);
    if (form == "drag" || form == "touch") return {form + way};
    std::vector<std::string> lines = {"down 320 " + std::to_string(from)};
    for (int i = 1; i <= 8; ++i)
        lines.push_back("move 320 " + std::to_string(from + (to - from) * i / 8));
    lines.push_back("up");
    return lines;
}

struct Case {
    const char* what;
    const char* scene;
    std::vector<const char*> presses;  // what opens it
    const char* watched;               // the last control, below the first screen
    double bottom;                     // where the list ends on the screen
};

const Case Cases[] = {
    {"Daifugo's rules", "Daifugo", {"singleButton"}, "gameSpeedSlider", 950},  // the list ends above its buttons
    {"the home screen's list", "Launcher", {}, "launchBowling", 1136},
};

// The app as a script finds it: started, stepped and opened by presses, nothing looked at.
void Open(Testing::Harness& h, const Case& c) {
    Send(h, "step 1");
    for (const char* press : c.presses) {
        Send(h, std::string("press ") + press);
        Send(h, "step 1");
    }
}

TEST(Drive, EveryFormOfStrokeScrollsALongDialogAndTheHomeListToTheirEnds) {
    for (const Case& c : Cases) {
        double before = 0;
        {
            Testing::Harness h({.scene = c.scene});
            Open(h, c);
            const auto top = Top(h, c.watched);
            ASSERT_TRUE(top.has_value()) << c.what;
            before = *top;
            EXPECT_GT(before, c.bottom) << c.what << ": already in view, nothing to scroll to";
        }
        for (const std::string form : {"drag", "down-move-up", "touch"}) {
            SCOPED_TRACE(std::string(c.what) + " by " + form);
            Testing::Harness h({.scene = c.scene});
            Open(h, c);
            for (int i = 0; i < 6; ++i) {
                for (const std::string& line : Stroke(form, 850, 350))
                    Send(h, line);
                Send(h, "step 0.5");
            }
            const auto after = Top(h, c.watched);
            ASSERT_TRUE(after.has_value());
            EXPECT_LT(*after, c.bottom - 60) << "stayed at " << before;
        }
    }
}

// One stroke of 400 pixels, the first thing a script does on the home screen, scrolls the list; the mouse's
// flicks it on after the button comes up, at the speed the stroke had in frames.
TEST(Drive, TheFirstStrokeOnAScreenNeverLookedAtScrollsIt) {
    for (const std::string form : {"drag", "touch"}) {
        SCOPED_TRACE(form);
        Testing::Harness h({.scene = "Launcher"});
        Send(h, "step 1");
        Send(h, form + " 320 900 320 500");
        const double start = 2129;  // the lowest tile's top before any scroll
        const double moved = start - Top(h, "launchBowling").value_or(start);
        EXPECT_GE(moved, 250);
        if (form != "drag") continue;
        Send(h, "step 1");
        EXPECT_GT(start - Top(h, "launchBowling").value_or(start), moved + 100) << "the list stopped with the stroke";
    }
}

TEST(Drive, AStrokeWithTooFewNumbersIsRefused) {
    Testing::Harness h({.scene = "Launcher"});
    for (const char* line : {"drag 1 2 3", "touch 1 2 3", "touch", "move 5"}) {
        const json answer = json::parse(Drive::Run(h, line));
        EXPECT_FALSE(answer["ok"].get<bool>()) << line;
        EXPECT_FALSE(answer["error"].get<std::string>().empty()) << line;
    }
}

}  // namespace
}  // namespace Tavirone::Drive
