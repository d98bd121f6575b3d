#pragma once
// What the tests share that play a whole game against the computer by touch: the way in from the home tile, the
// screens a game is played on, the moments worth a look, the advert and the result table between the turns, the
// records and the reward, and the title a game is left for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <span>
#include <string>

#include "core/versus/versus_dialogs.h"
#include "engine/terms.h"
#include "tests/harness.h"
#include "tests/play.h"
#include "tests/scene_checks.h"
#include "tests/table_look.h"

namespace Tavirone::Testing {

// From the home screen's tile into the game's title. Empty when there, else why not.
inline std::string OpenFromHome(Harness& h, const std::string& scene) {
    if (!ReachScene(h, "Launcher", 5)) return "the home screen never showed";
    if (std::string why = h.Press("launch" + scene); !why.empty()) return "the tile: " + why;
    if (!ReachScene(h, scene, 5)) return scene + " never showed";
    if (!h.StepUntil([&] { return h.TakeLook().state == "Title"; })) return "its title never showed";
    return "";
}

// Calls `play` once for each language, with the language traced.
inline void InEveryLanguage(const std::function<void(const std::string&)>& play) {
    for (const char* lang : Engine::Terms::Languages) {
        SCOPED_TRACE(lang);
        play(lang);
    }
}

// A design-sized phone, a tall phone and a tablet: the sizes a whole game is played at.
inline constexpr ScreenSize PlaySizes[] = {{640, 1136}, {1080, 2400}, {1536, 2048}};

// One language at one size, and the folder for its pictures (empty when none are wanted).
struct Screen {
    std::string language;
    ScreenSize size;
    std::string shots;

    HarnessOptions Options(const std::string& scene, uint32_t seed) const {
        return {.scene = scene, .seed = seed, .language = language, .width = size.w, .height = size.h};
    }
};

// Calls `play` for each language at each size. Where the environment variable `shotsVariable` names a folder, a
// folder in it for each size is made and handed on, for the pictures of what is played there.
inline void OnEveryScreen(const char* shotsVariable, const std::function<void(const Screen&)>& play,
                          std::span<const ScreenSize> sizes = PlaySizes) {
    const char* dir = std::getenv(shotsVariable);
    for (const char* lang : Engine::Terms::Languages)
        for (const ScreenSize& size : sizes) {
            SCOPED_TRACE(std::string(lang) + " " + size.Name());
            Screen screen{lang, size, ""};
            if (dir) {
                screen.shots = std::string(dir) + "/" + size.Name();
                std::filesystem::create_directories(screen.shots);
            }
            play(screen);
        }
}

// Each kind of moment of a game, the first time it comes: with `fit`, no text on the screen may be cut (an empty
// value after its label, a result's message before the game's end, has nothing to lose); with a folder for
// pictures, its picture, `settle` seconds on, named after the game, the moment and the language.
class Moments {
  public:
    struct Options {
        bool fit = true;
        double settle = 0;
    };
    Moments(Harness& h, std::string game, std::string shots, Options options)
        : _h(h), _game(std::move(game)), _shots(std::move(shots)), _options(options) {}
    Moments(Harness& h, std::string game, std::string shots) : Moments(h, std::move(game), std::move(shots), {}) {}
    // One game's moments: a copy would count them apart, and look again at what was looked at.
    Moments(const Moments&) = delete;
    Moments& operator=(const Moments&) = delete;

    void operator()(const std::string& what) {
        if (!_options.fit && _shots.empty()) return;
        if (!_seen.insert(what).second) return;
        if (_options.fit) {
            auto cut = CutTexts(_h);
            std::erase_if(cut, [](const std::string& t) { return t.ends_with(": "); });
            EXPECT_EQ(cut, std::vector<std::string>{}) << what;
        }
        if (_shots.empty()) return;
        if (_options.settle > 0) _h.Step(_options.settle);
        _h.Shot(_shots + "/" + _game + "-play-" + what + "-" + _h.App().Texts().Language() + ".png");
    }

  private:
    Harness& _h;
    std::string _game, _shots;
    Options _options;
    std::set<std::string> _seen;
};

// What every whole game played by touch counts.
struct Played {
    int results = 0;
    std::set<std::string> sounds;
    bool backAtTitle = false, sawAdvert = false;
};

// Takes in what a look of the game heard; false once the game is back at its title.
inline bool StillPlaying(const Look& look, Played& g) {
    g.sounds.insert(look.sounds.begin(), look.sounds.end());
    if (look.state == "Title") g.backAtTitle = true;
    return !g.backAtTitle;
}

// The head of the result table says each thing once: a title, and under it the round only where neither the title
// nor the table's rows name it, never at the game's end (whose title says so), and no empty line in its place.
inline ::testing::AssertionResult ResultHeadSaysItOnce(Harness& h) {
    const Look look = h.TakeLook();
    const std::string gameOver = h.App().Texts().Text(Term::GameEnd);
    const LookText* title = look.Text("titleText");
    if (!title || title->text.empty()) return ::testing::AssertionFailure() << "the result table has no title";
    const LookText* round = look.Text("currentRoundText");
    if (!round) return ::testing::AssertionSuccess();
    if (round->text.empty()) return ::testing::AssertionFailure() << "an empty line under \"" << title->text << "\"";
    if (title->text.find(round->text) != std::string::npos)
        return ::testing::AssertionFailure() << "\"" << title->text << "\" over \"" << round->text << "\"";
    const LookControl* next = look.Control("nextRoundButton");
    if (next && next->text == gameOver)
        return ::testing::AssertionFailure() << "\"" << round->text << "\" under \"" << title->text << "\" at the end";
    // The table's cells are the texts without a name of their own.
    for (const LookText& text : look.texts)
        if (text.name.empty() && text.text == round->text)
            return ::testing::AssertionFailure() << "\"" << round->text << "\" in the table under it too";
    return ::testing::AssertionSuccess();
}

// What stands between the turns of every game: the advert after the game, watched a moment and closed, and the
// result table, which `result` looks at once it has settled, answering the name of its moment, before its button
// moves on; its head says each thing once. Answers whether the look showed either.
inline bool PassBetweenTurns(Harness& h, const Look& look, Played& g, Moments& moment,
                             const std::function<std::string()>& result) {
    if (look.Control("adCloseButton")) {
        h.Step(1);
        moment("advert");
        EXPECT_EQ(h.Press("adCloseButton"), "") << "the advert's close button";
        g.sawAdvert = true;
        return true;
    }
    if (HasDialog(look, "processDialog") && look.Control("nextRoundButton")) {
        h.Step(0.5);
        EXPECT_TRUE(ResultHeadSaysItOnce(h));
        moment(result());
        EXPECT_EQ(h.Press("nextRoundButton"), "") << "the result table's button";
        ++g.results;
        return true;
    }
    return false;
}

// The human's choice of `count` cards of its own for `button`, which shows, a tap a look: the first card not chosen yet
// is tapped until the button takes the choice, and then it is pressed, with exactly `count` chosen. With all but one
// chosen, the moment `what`. Answers whether the button was pressed.
inline bool ChooseCardsFor(Harness& h, const Look& look, const std::string& button, int count, Moments& moment,
                           const std::string& what) {
    const auto own = OwnCardsOf(h, look);
    int chosen = 0;
    for (const auto& c : own)
        chosen += c.selected;
    if (chosen == count - 1) moment(what);
    if (look.Control(button)->enabled) {
        EXPECT_EQ(chosen, count) << button << " takes exactly " << count << " cards";
        EXPECT_EQ(h.Press(button), "");
        return true;
    }
    for (const auto& c : own)
        if (!c.selected) {
            TapCardTop(h, c);
            break;
        }
    return false;
}

inline bool AnyGreyed(const std::vector<LookCard>& cards) {
    return std::any_of(cards.begin(), cards.end(), [](const LookCard& c) { return c.greyed; });
}

// The human's turn to lay one of its cards `own`: a greyed card, when there is one, is tapped first and must not be
// taken (the game still stands in Select), then the first card that keeps its colour. Nothing is tapped when no
// card keeps its colour.
struct Laid {
    bool refused = false, laid = false;
};
inline Laid LayACardThatMayGo(Harness& h, const std::vector<LookCard>& own) {
    const auto playable = std::find_if(own.begin(), own.end(), [](const LookCard& c) { return !c.greyed; });
    if (playable == own.end()) return {};
    Laid out;
    const auto greyed = std::find_if(own.begin(), own.end(), [](const LookCard& c) { return c.greyed; });
    if (greyed != own.end()) {
        TapCardTop(h, *greyed);
        h.Step(0.05);
        out.refused = h.TakeLook().state == "Select";
    }
    TapCardTop(h, *playable);
    out.laid = true;
    return out;
}

// The experience and coins the profile has gained since this was made.
class Earnings {
  public:
    explicit Earnings(Harness& h) : _h(h), _exp(Profile(h).Experience), _coin(Profile(h).Coin) {}
    int Exp() const { return Profile(_h).Experience - _exp; }
    int Coin() const { return Profile(_h).Coin - _coin; }

  private:
    Harness& _h;
    int _exp, _coin;
};

// What a game won or lost pays: `gamesWon`, from the records, is 1 for a win and 0 for a loss.
struct Pay {
    int exp, coin;
};
inline void ExpectPaidFor(const Earnings& earned, int gamesWon, Pay win, Pay loss) {
    if (gamesWon == 1) {
        EXPECT_EQ(earned.Exp(), win.exp) << "a game won";
        EXPECT_EQ(earned.Coin(), win.coin) << "a game won";
    } else {
        EXPECT_EQ(gamesWon, 0);
        EXPECT_EQ(earned.Exp(), loss.exp) << "a game lost";
        EXPECT_EQ(earned.Coin(), loss.coin) << "a game lost";
    }
}

// The records from the title's menu. Empty when their dialog shows, else why not.
inline std::string OpenRecords(Harness& h) {
    for (const char* b : {"menuButton", "recordButton"}) {
        if (std::string why = h.Press(b); !why.empty()) return std::string(b) + ": " + why;
        h.Step(0.5);
    }
    return HasDialog(h.TakeLook(), "recordDialog") ? "" : "the records never showed";
}

// The records and the menu closed again. Empty when back at the title, else why not.
inline std::string CloseRecords(Harness& h) {
    for (const char* b : {"okButton", "closeButton"}) {
        if (std::string why = h.Press(b); !why.empty()) return std::string(b) + ": " + why;
        h.Step(0.3);
    }
    const std::string state = h.TakeLook().state;
    return state == "Title" ? "" : "the game stands in " + state;
}

// The title with nothing of the game over it: no dialog left open.
inline ::testing::AssertionResult BareTitle(const Look& look) {
    if (look.state != "Title") return ::testing::AssertionFailure() << "the game stands in " << look.state;
    if (!look.dialogs.empty()) return ::testing::AssertionFailure() << look.dialogs.front() << " is still open";
    return ::testing::AssertionSuccess();
}

// The back button's question, asked while the game stands in `during` and answered yes before that is over (the
// question shows in a few frames): the title, bare.
inline void LeaveDuring(Harness& h, const std::string& during) {
    EXPECT_EQ(h.Press("backToTitleButton"), "");
    h.Step(0.16);
    EXPECT_EQ(h.TakeLook().state, during) << "the yes must fall in " << during;
    EXPECT_EQ(h.Press("yesButton"), "");
    h.Step(1);
    EXPECT_TRUE(BareTitle(h.TakeLook()));
}

// A saved choice the settings cannot show, as an older or altered save may hold it: `value` is stored in the
// scene's saves at `field`, a game is started by `start`, and the start must have stored `fallback` in its place.
template <class Save>
::testing::AssertionResult StartFromAStoredChoice(Harness& h, const std::string& scene, int Save::*field, int value,
                                                  int fallback, const std::function<bool()>& start) {
    Save* save = Find<Save>(h, scene);
    if (!save) return ::testing::AssertionFailure() << scene << " has no saves";
    save->*field = value;
    save->Save();
    save->Load();
    if (!start()) return ::testing::AssertionFailure() << "no game started from a stored " << value;
    save->Load();
    if (save->*field != fallback)
        return ::testing::AssertionFailure()
               << "a stored " << value << " became " << save->*field << ", not " << fallback;
    return ::testing::AssertionSuccess();
}

}  // namespace Tavirone::Testing
