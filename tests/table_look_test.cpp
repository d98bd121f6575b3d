// The table-look check itself: on a small table of three cards, a plate, two labels and a dialog, it finds each
// fault it is for, and nothing on the table as laid.

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <functional>

#include "engine/app.h"
#include "platform/host.h"
#include "tests/table_look.h"
#include "tests/three_cards.h"

namespace Tavirone::Testing {
namespace {

// Built on the first call and kept for the whole run: each harness below is handed a pointer to
// this one registry, so it has to outlive them all.
const Engine::SceneRegistry& Registry() {
    static Engine::SceneRegistry r = [] {
        Engine::SceneRegistry reg;
        // The last argument turns all three cards face up; with false the third would lie face
        // down.
        reg.Add({"TableLook", "tests/TableLook.qml",
                 [](Engine::App& a) { return std::make_unique<ThreeCardsScene>(a, "TableLook", true); }});
        return reg;
    }();
    return r;
}

// Looks the scene up by name at each call, so it needs TableLook to be loaded in that harness.
QQuickItem* Root(Harness& h) {
    return h.Host().SceneRoot(*h.App().Scenes().Find("TableLook"));
}
QQuickItem* Item(Harness& h, const char* name) {
    return FindItem(Root(h), name);
}

// The property hands out a copy of the font, so the changed copy has to be written back; family,
// weight and the rest stay as they were.
void SetFontSize(QQuickItem* text, int size) {
    QFont font = text->property("font").value<QFont>();
    font.setPixelSize(size);
    text->setProperty("font", font);
}

struct Case {
    const char* what;
    // Runs once the scene is up, on a harness of its own.
    std::function<void(Harness&)> spoil;
    std::vector<std::string> found;  // a piece of each fault the check should name, in its order
};

TEST(TableLookCheck, FindsEachFaultOnASmallTable_AndNoneOnTheTableAsLaid) {
    const Case cases[] = {
        {"as laid", [](Harness&) {}, {}},
        {"a text of 18",
         [](Harness& h) { SetFontSize(Item(h, "plainText"), 18); },
         {"plainText \"Round 1\" is 18 high"}},
        {"a text that shrinks under 20 to fit",
         [](Harness& h) {
             QQuickItem* t = Item(h, "plainText");
             t->setProperty("text", "A label far too long for the place it has");
             t->setProperty("fontSizeMode", 1);
             // The floor of 12 is what lets this text end up under 20; the next case sets the
             // floor at 20 and expects no fault.
             t->setProperty("minimumPixelSize", 12);
         },
         {"plainText \"A label far too long"}},
        {"a text shrinking to fit that stops at 20",
         [](Harness& h) {
             QQuickItem* t = Item(h, "plainText");
             t->setProperty("text", "Round 1 of 3, Seven to win");
             t->setProperty("fontSizeMode", 1);
             t->setProperty("minimumPixelSize", 20);
         },
         {}},
        {"a faint text",
         [](Harness& h) { Item(h, "plainText")->setProperty("color", QColor("#60F4F1E6")); },
         {"plainText \"Round 1\" stands out"}},
        {"a plate past the bottom",
         [](Harness& h) { Item(h, "playerWindow[0]")->setY(Root(h)->height() - 40); },
         {"plate playerWindow[0]"}},
        {"a text past the right edge",
         [](Harness& h) { Item(h, "plainText")->setX(560); },
         {"plainText \"Round 1\" lies"}},
        {"a label on a card",
         [](Harness& h) {
             // Half the root's height is the row the cards lie in. This one move gives two faults,
             // and they are expected in this order.
             Item(h, "scoreLabel")->setPosition({200, Root(h)->height() / 2 - 20});
         },
         {"scoreLabel \"+48\" stands out", "scoreLabel \"+48\" lies on"}},
        {"a dialog open over the cards", [](Harness& h) { Item(h, "lookDialog")->setProperty("opened", true); }, {}},
        {"cards drawn over an open dialog",
         [](Harness& h) {
             Item(h, "lookDialog")->setProperty("opened", true);
             // An open dialog alone is no fault, as the case before shows; raising the cards is
             // what makes it one.
             Item(h, "sprites")->setZ(1);
         },
         {"cards are drawn over the dialog lookDialog"}},
    };
    // The same pieces are expected at both sizes: a text set to 18 is reported as 18 high at a
    // width of 1080 too.
    for (const auto& [w, ht] : {std::pair{640, 1136}, {1080, 2400}})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(w));
            HarnessOptions o{.scene = "TableLook", .width = w, .height = ht, .registry = &Registry()};
            // A fresh harness for each case and size keeps one case's damage out of the next.
            Harness h(o);
            h.Step(0.1);
            c.spoil(h);
            // Gives the change time to take effect before the table is judged.
            h.Step(0.4);
            const auto faults = LookFaults(h, {"scoreLabel"});
            // Stops the test on a mismatch, because the loop below uses the same index for both
            // lists: three faults against two expected pieces would read past the end.
            ASSERT_EQ(faults.size(), c.found.size()) << ::testing::PrintToString(faults);
            for (size_t k = 0; k < faults.size(); ++k)
                EXPECT_NE(faults[k].find(c.found[k]), std::string::npos) << faults[k];
        }
}

}  // namespace
}  // namespace Tavirone::Testing
