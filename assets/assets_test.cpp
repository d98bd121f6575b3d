// Checks what the generators put in the data folder: every image and sound the app asks for, in a form its
// renderer and player accept, and a store list that names only pictures that exist.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Without the variable the path is relative, so the tests must then be run from the folder that
// holds share.
fs::path DataDir() {
    const char* dir = std::getenv("TAVIRONE_DATA_DIR");
    return dir != nullptr ? fs::path(dir) : fs::path("share/tavirone");
}

// Read as bytes, so that sound files and comparisons are exact. A file that cannot be opened gives
// an empty text and no error, so callers have to notice emptiness themselves.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Malformed JSON throws and fails the calling test. A missing "storeItems" gives null, over which
// a loop runs zero times; that is why the tests that walk the list also demand a minimum of
// content.
nlohmann::json StoreItems() {
    return nlohmann::json::parse(ReadFile(DataDir() / "Store/items.json"))["storeItems"];
}

// An SVG file the app can draw: the right view box and none of what its renderer skips or fonts would change.
void ExpectDrawableSvg(const fs::path& file, const std::string& viewBox) {
    // A fatal check leaves only this helper; the calling test goes on to its next file, so one run
    // lists all the missing pictures.
    ASSERT_TRUE(fs::exists(file)) << file;
    const std::string svg = ReadFile(file);
    // Compared as text: the generator must write the view box with these quotes and single spaces,
    // as in viewBox="0 0 96 96".
    EXPECT_NE(svg.find("viewBox=\"" + viewBox + "\""), std::string::npos) << file;
    EXPECT_NE(svg.find("<path"), std::string::npos) << file << " draws nothing";
    for (const char* unsupported :
         {"<text", "<filter", "<mask", "clip-path", "<pattern", "<use", "<image", "class=", "style=", "nan", "inf"}) {
        // A plain search through the whole file. "nan" and "inf" catch coordinates that were not
        // finite when written, but they would also match inside a longer word, such as an id
        // called "info".
        EXPECT_EQ(svg.find(unsupported), std::string::npos) << file << " uses " << unsupported;
    }
}

// Item class 0 is a face set with a folder of its own; the other items are backs with a single
// picture.
TEST(Assets, EveryFaceSetAndBackInTheStoreHasItsCards) {
    const nlohmann::json items = StoreItems();
    int sets = 0;
    for (const auto& item : items) {
        const std::string id = item["itemID"];
        if (item["itemClass"] == 0) {
            ++sets;
            // The files are numbered from 0 to 53, so set c000 must have c000_0.svg up to
            // c000_53.svg.
            for (int n = 0; n < 54; ++n) {
                ExpectDrawableSvg(DataDir() / "CardSet" / id / (id + "_" + std::to_string(n) + ".svg"), "0 0 144 200");
            }
        } else if (id != "r000") {
            // The back r000 is the one back for which no picture is looked for in CardReverse.
            ExpectDrawableSvg(DataDir() / "CardReverse" / (id + ".svg"), "0 0 144 200");
        }
    }
    // Without this lower bound an empty or unread list would pass, as the loop would have checked
    // nothing.
    EXPECT_GE(sets, 6);
    for (const char* mark :
         {"frame", "empty", "empty_A", "empty_K", "empty_suit_0", "empty_suit_1", "empty_suit_2", "empty_suit_3"}) {
        ExpectDrawableSvg(DataDir() / "Card" / (std::string(mark) + ".svg"), "0 0 144 200");
    }
}

// One card stands for the whole set: only the file numbered 12 is compared, byte for byte. A
// difference of a single byte is enough to pass.
TEST(Assets, FaceSetsDifferFromEachOther) {
    // The same card of two sets must not be the same picture: each set is worth its price.
    std::vector<std::string> kings;
    for (const auto& item : StoreItems()) {
        if (item["itemClass"] != 0) continue;
        const std::string id = item["itemID"];
        // Two missing files would both read as empty texts and so fail as equal.
        kings.push_back(ReadFile(DataDir() / "CardSet" / id / (id + "_12.svg")));
    }
    // Starting j after i compares each pair once and no set with itself; six sets give 15
    // comparisons.
    for (size_t i = 0; i < kings.size(); ++i) {
        for (size_t j = i + 1; j < kings.size(); ++j)
            EXPECT_NE(kings[i], kings[j]) << i << " and " << j;
    }
}

TEST(Assets, EveryGameHasAnEmblemAndEveryIconExists) {
    // These are the ids of the games in the app's catalogue, written out by hand. Nothing links
    // the two lists, so a new game must be added here for its emblem to be checked.
    for (const char* game : {"daifugo",  "napoleon", "hearts",   "spades",  "sevenbridge",    "sevens",
                             "dobon",    "fiftyone", "ginrummy", "casino",  "speed",          "concentration",
                             "klondike", "yukon",    "freecell", "spider",  "calculation",    "golf",
                             "pyramid",  "couple",   "ten",      "yotsuba", "pokersolitaire", "bowling"}) {
        ExpectDrawableSvg(DataDir() / "Emblem" / (std::string(game) + ".svg"), "0 0 256 256");
    }
    // Icons share a smaller view box than the emblems, 96 units square. The names are matched to
    // files by exact letter case on systems that tell case apart.
    for (const char* icon : {"coin",
                             "lock",
                             "online",
                             "back",
                             "menu",
                             "sound",
                             "record",
                             "rules",
                             "undo",
                             "auto",
                             "refresh",
                             "settings",
                             "store",
                             "person",
                             "mail",
                             "info",
                             "close",
                             "prev",
                             "next",
                             "ruleEightCut",
                             "ruleTieDown2",
                             "ruleTieDown3",
                             "ruleElevenBack",
                             "ruleMiyakoOchi",
                             "ruleSpade3",
                             "ruleMoon",
                             "ruleLimit40",
                             "ruleLimit50",
                             "ruleLimit60",
                             "ruleLimit70",
                             "ruleLimit80",
                             "ruleLimit90",
                             "ruleLimit100",
                             "ruleJoker",
                             "ruleAkSequence",
                             "ruleAkRestriction",
                             "rulePassLimit1",
                             "rulePassLimit2",
                             "rulePassLimit3",
                             "rulePassLimit4",
                             "rulePassLimit5",
                             "ruleGoalByDiscard",
                             "ruleRestrictFirstLap",
                             "ruleMeldAfterClaim",
                             "ruleFirstTwo",
                             "ruleN20"}) {
        ExpectDrawableSvg(DataDir() / "Icon" / (std::string(icon) + ".svg"), "0 0 96 96");
    }
    // The window icon that main sets after the first frame; it lies among the icons but is drawn
    // on the 256 grid of the emblems.
    ExpectDrawableSvg(DataDir() / "Icon/app.svg", "0 0 256 256");
}

// Walks the list once in its stored order, since that order is itself part of what is checked.
TEST(Assets, StoreListsFaceSetsFirstWithTheStartingDesignsFree) {
    const nlohmann::json items = StoreItems();
    // Fatal, because the loop below would pass on an empty list.
    ASSERT_FALSE(items.empty());
    std::vector<std::string> ids;
    bool backSeen = false;
    for (const auto& item : items) {
        const std::string id = item["itemID"];
        const int itemClass = item["itemClass"];
        // Stops the test at an unknown class, as the checks after it take anything that is not 1
        // to be a face set.
        ASSERT_TRUE(itemClass == 0 || itemClass == 1) << id;
        // Once set, the flag stays set: in the class order 0, 0, 1, 0 the fourth item fails, while
        // any number of backs in a row is fine.
        if (itemClass == 1) backSeen = true;
        EXPECT_FALSE(backSeen && itemClass == 0) << id << " is a face set listed after a back";
        // The id is counted before it is added; the other way round, each item would find itself.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0) << id << " is listed twice";
        ids.push_back(id);
        const bool startingDesign = id == "c000" || id == "c011" || id == "r000";
        // The three starting designs must cost exactly 0 and everything else more than 0, so a
        // price missing by mistake cannot make an item free.
        if (startingDesign) {
            EXPECT_EQ(item["price"], 0) << id;
        } else {
            EXPECT_GT(item["price"], 0) << id;
        }
        // shopImage holds a path below the data folder without its extension, which is added here.
        ExpectDrawableSvg(DataDir() / (item["shopImage"].get<std::string>() + ".svg"), "0 0 200 200");
    }
    // The loop above judges only the items it meets. This makes sure that the starting designs are
    // in the list at all, once each.
    for (const char* required : {"c000", "c011", "r000"}) {
        EXPECT_EQ(std::count(ids.begin(), ids.end(), required), 1) << required;
    }
}

// Either ok is true and samples holds at least one value, or error says which check failed.
struct Wav {
    bool ok = false;
    std::string error;
    std::vector<int16_t> samples;
};

// Reads a canonical PCM file, checking the header fields the app's player depends on.
Wav ReadWav(const fs::path& file) {
    // The checks run in an order that matters: the size is tested first, so that the reads at
    // fixed offsets below 44 stay inside the text.
    Wav w;
    const std::string b = ReadFile(file);
    // Puts four bytes together with the lowest first, as WAVE stores them: 44 AC 00 00 in
    // hexadecimal gives 0xAC44, which is 44100. Each byte goes through uint8_t because char may be
    // signed, and a byte of 0x80 or more would otherwise spread its sign over the upper bits.
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
               static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
    };
    auto u16 = [&](size_t at) {
        return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
    };
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0) {
        w.error = "not a RIFF WAVE file";
    } else if (u16(20) != 1 || u16(22) != 1 || u32(24) != 44100 || u16(34) != 16) {
        // The four fields tested are the format (1 is plain PCM), the channel count, the sample
        // rate and the bits per sample.
        w.error = "not 16-bit PCM mono at 44.1 kHz";
    } else if (b.compare(36, 4, "data") != 0 || u32(40) != b.size() - 44 || u32(4) != b.size() - 8) {
        // The data must start at byte 44 and run to the end of the file. A file of 1044 bytes has
        // to state 1000 at offset 40 and 1036 at offset 4, so a further chunk after the data is
        // refused.
        w.error = "chunk sizes do not match the file";
    } else {
        // Two bytes make a sample, so 1000 bytes of data become 500 samples.
        w.samples.resize(u32(40) / 2);
        for (size_t i = 0; i < w.samples.size(); ++i)
            w.samples[i] = static_cast<int16_t>(u16(44 + 2 * i));
        // A bare header of 44 bytes passes every check above. Refusing it here lets the sound test
        // use the first and last sample without asking.
        w.ok = !w.samples.empty();
        if (!w.ok) w.error = "no samples";
    }
    return w;
}

// Each sound is checked on its own inside the loop; level and likeness need all of them and are
// judged after it.
TEST(Assets, SoundsArePlayableLevelAndFreeOfClicksAndClipping) {
    // These four may last up to 3 seconds, the others up to 1.
    const char* const results[] = {"totalwin", "totallose", "clear", "cheer"};
    const char* const names[] = {
        "button",    "button2",    "button3",       "button_cancel", "card_move",   "card_kubaru",    "card_send",
        "card_drag", "card_erace", "card_mekuru",   "undo",          "clear",       "totalwin",       "totallose",
        "cheer",     "win",        "lose",          "pass",          "heartbreak",  "moon",           "spadeQ",
        "kakumei",   "foul",       "boo",           "goal",          "tiedown",     "eightcut",       "elevenback",
        "candidate", "exposed",    "pong",          "chow",          "complete",    "call",           "stop",
        "dobon_two", "dobon_skip", "dobon_reverse", "dobon_eight",   "dobon_reach", "speed_count",    "speed_go",
        "draw",      "spades_nil", "spades_bid",    "pokerhand",     "bowling_pin", "bowling_strike", "bowling_gutter"};
    // Comes to about 29205 of the 32768 steps of full scale.
    const double ceiling = 32768 * std::pow(10, -1.0 / 20);  // −1 dBFS
    // Starting far beyond any real level lets the first sound set both ends.
    double loudest = -1e9, quietest = 1e9;
    std::vector<std::string> bodies;
    for (const char* name : names) {
        const Wav w = ReadWav(DataDir() / "Sound" / (std::string(name) + ".wav"));
        // Fatal on purpose: the lines below read the samples, and the final comparison needs
        // bodies and names to stay in step.
        ASSERT_TRUE(w.ok) << name << ": " << w.error;
        int peak = 0;
        for (int16_t s : w.samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LT(peak, ceiling) << name << " clips";
        // A click is a step at either end: the first and last millisecond must start and end near silence.
        EXPECT_LT(std::abs(w.samples.front()), 100) << name;
        EXPECT_LT(std::abs(w.samples.back()), 100) << name;
        // There is one channel, so the sample count divided by the rate is the length: 22050
        // samples last half a second.
        const double seconds = w.samples.size() / 44100.0;
        // Compares the texts, as equal literals in two arrays need not share an address.
        const bool result = std::find_if(std::begin(results), std::end(results),
                                         [&](const char* r) { return std::string(r) == name; }) != std::end(results);
        EXPECT_LE(seconds, result ? 3.0 : 1.0) << name;
        // Loudness as the loudest 50 ms.
        const size_t window = std::min<size_t>(w.samples.size(), 2205);
        // acc is the sum of squares over a sliding window and best the highest it reaches. The
        // window is 2205 samples, 50 ms at this rate, or the whole sound when it is shorter.
        double acc = 0, best = 0;
        for (size_t i = 0; i < w.samples.size(); ++i) {
            acc += double(w.samples[i]) * w.samples[i];
            // Takes out the sample that has just left the window: at i = 2205 sample 0 goes,
            // leaving samples 1 to 2205. The sums are whole numbers small enough for a double to
            // hold exactly, so adding and subtracting leaves no rounding error behind.
            if (i >= window) acc -= double(w.samples[i - window]) * w.samples[i - window];
            // Sums taken before the window is full are too small rather than too large, so they
            // cannot raise the result wrongly.
            best = std::max(best, acc);
        }
        // The mean square against full scale, in decibels: a steady value of 16384 gives a
        // quarter, about -6 dB. A silent file gives minus infinity and so fails the spread test
        // below.
        const double db = 10 * std::log10(best / window / (32768.0 * 32768.0));
        loudest = std::max(loudest, db);
        quietest = std::min(quietest, db);
        // The whole file is kept, so that the last loop can compare sounds byte for byte.
        bodies.push_back(ReadFile(DataDir() / "Sound" / (std::string(name) + ".wav")));
    }
    // Limits the gap between the loudest and the quietest sound; how loud they are as a group is
    // bounded only by the peak check.
    EXPECT_LT(loudest - quietest, 6.0) << "sounds are not level: " << quietest << " to " << loudest << " dBFS";
    for (size_t i = 0; i < bodies.size(); ++i) {
        for (size_t j = i + 1; j < bodies.size(); ++j) {
            EXPECT_NE(bodies[i], bodies[j]) << names[i] << " and " << names[j] << " are the same sound";
        }
    }
}

}  // namespace
