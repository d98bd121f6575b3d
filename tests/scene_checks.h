#pragma once
// The checks that run over every scene of the catalogue: what a scene uses is present, a seeded monkey never
// breaks it, and from anywhere the player can get back to its title.

#include <QMetaObject>
#include <random>
#include <string>
#include <vector>

#include "tests/harness.h"

namespace Tavirone::Testing {

// QML warnings of the harness's engine, heard directly: the engine's log is switched off by the adverts.
class QmlWarnings {
  public:
    explicit QmlWarnings(Harness& h);
    ~QmlWarnings();
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;
    std::vector<std::string> Take();

  private:
    QMetaObject::Connection _connection;
    std::vector<std::string> _warnings;
};

// Everything wrong with what the app shows now: failed loads, missing terms, images and sounds, warnings.
std::vector<std::string> Problems(Harness& h, QmlWarnings& warnings);

// Every text shown now that does not fit its place: cut off, or shortened with an ellipsis.
std::vector<std::string> CutTexts(Harness& h);

// The scene that an overlay scene is loaded on top of, or empty for a scene that stands alone.
std::string BaseOf(const std::string& scene);
// Loads `scene` as the player would find it: an overlay on top of its base.
void LoadAsPlayed(Harness& h, const std::string& scene);

// Where "back to the title" leads from a scene: a game's title screen, otherwise the home screen.
bool AtTitle(Harness& h, const std::string& scene);
// Closes adverts and dialogs, answers the questions and presses the ways back, until AtTitle; answers whether it
// got there, and `why` not.
bool ReturnToTitle(Harness& h, const std::string& scene, std::string& why);

struct MonkeyOptions {
    uint32_t seed = 1;
    int actions = 150;
};

// Taps, drags ended anywhere, any reachable control, in any frame. Answers the first problem, or empty.
std::string RunMonkey(Harness& h, const std::string& scene, const MonkeyOptions& options);

// A count from the environment, for long runs: TAVIRONE_MONKEY_ACTIONS, TAVIRONE_MONKEY_SEEDS.
int EnvCount(const char* name, int fallback);

}  // namespace Tavirone::Testing
