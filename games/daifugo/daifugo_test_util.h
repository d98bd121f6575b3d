#pragma once
// CardList written as text for the tests: Hand("S3 S4 S5 Joker") gives those cards of one shared pack.

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "games/daifugo/simulation.h"
#include "tests/engine_stubs.h"

namespace Tavirone::Daifugo::Testing {

// An app of plain stand-ins: the cards keep their shared order switch in it.
struct World {
    Stubs::Platform platform;
    Engine::SceneRegistry registry;
    Engine::App app{platform.Services(), registry, platform.Options()};
    Engine::App::Scope scope{app};
    bool quiet = (Engine::Log::SetEnabled(false), true);
    Pack pack;
};

inline World& TheWorld() {
    static World world;
    return world;
}

inline CardData* Card(const std::string& name) {
    CardID id;
    if (!ParseCardName(name, id)) ADD_FAILURE() << "no card " << name;
    return TheWorld().pack.All()[static_cast<size_t>(id)];
}

inline CardList Hand(const std::string& text) {
    CardList out;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        out.push_back(Card(word));
    return out;
}

inline std::string Names(const CardList& cards) {
    std::string s;
    for (const CardData* c : cards)
        s += (s.empty() ? "" : " ") + CardName(c->CardID);
    return s;
}

// The shipped weights, read once and checked.
inline const AITypes& ShippedWeights() {
    static AITypes types = [] {
        std::ifstream in(std::string(DAIFUGO_SOURCE_DIR) + "/aiparam.json");
        std::stringstream text;
        text << in.rdbuf();
        AITypes t;
        std::string error;
        EXPECT_TRUE(AITypes::CreateFromJSON(text.str(), t, error)) << error;
        return t;
    }();
    return types;
}

// Every test starts in the normal order.
class DaifugoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TheWorld();
        CardData::Normal();
    }
    void TearDown() override { CardData::Normal(); }
};

}  // namespace Tavirone::Daifugo::Testing
