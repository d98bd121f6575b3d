#pragma once
// The look of a patience table at rest, for the score-attack games' tests: every card between the header and the
// play bar and within the width, no card of one place over a card of another, no two cells meeting, and the
// game's panels (`panels`, by name) clear of every card and cell, and nothing the table-look check finds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/patience/patience_cards.h"
#include "tests/patience/patience_rig.h"
#include "tests/table_look.h"

namespace Tavirone::Patience::Testing {

// The sizes every table is checked at: the phones and the short tablet, the tall phone and the large tablet.
inline std::vector<Tavirone::Testing::ScreenSize> FitSizes() {
    return Tavirone::Testing::LookSizes();
}

inline void ExpectTableFits(Rig& r, const PatienceCards& t, const std::vector<std::string>& panels,
                            const std::string& what) {
    using Tavirone::Testing::Rect;
    const auto look = r.h.TakeLook();
    float half = 0;
    {
        Engine::App::Scope scope(r.h.App());
        half = r.h.App().Touches().Fit().halfHeight;
    }
    const double top = r.h.ToWindow({0, half - 184}).y, floor = r.h.ToWindow({0, -half + 112}).y;
    const double width = 2 * r.h.ToWindow({0, 0}).x;
    std::vector<std::pair<const Pile*, Rect>> placed;
    for (const Pile* p : t.Piles())
        for (const Card* c : *p) {
            const Rect rect = Tavirone::Testing::CardRect(look, c->Uid);
            if (rect.Empty()) continue;
            EXPECT_GE(rect.y, top - 1) << what << " card " << c->Uid;
            EXPECT_LE(rect.y + rect.h, floor + 1) << what << " card " << c->Uid;
            EXPECT_GE(rect.x, -1) << what << " card " << c->Uid;
            EXPECT_LE(rect.x + rect.w, width + 1) << what << " card " << c->Uid;
            placed.push_back({p, rect});
        }
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            if (placed[i].first != placed[j].first) {
                EXPECT_FALSE(placed[i].second.Meets(placed[j].second)) << what << " cards " << i << " and " << j;
            }
    std::vector<Rect> cells;
    for (const auto& c : look.cells)
        cells.push_back(Rect::Of(c.rect));
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j) {
            EXPECT_FALSE(cells[i].Meets(cells[j]))
                << what << " cells " << look.cells[i].name << " and " << look.cells[j].name;
        }
    for (const std::string& name : panels) {
        const Rect panel = Tavirone::Testing::ItemRect(r.h, r.sceneName, name);
        EXPECT_FALSE(panel.Empty()) << what << " " << name << " is not shown";
        EXPECT_GE(panel.y, top - 1) << what << " " << name;
        EXPECT_LE(panel.y + panel.h, floor + 1) << what << " " << name;
        for (const auto& [pile, rect] : placed)
            EXPECT_FALSE(panel.Meets(rect)) << what << " " << name << " covers a card";
        for (size_t i = 0; i < cells.size(); ++i)
            EXPECT_FALSE(panel.Meets(cells[i])) << what << " " << name << " covers " << look.cells[i].name;
    }
    EXPECT_EQ(Tavirone::Testing::LookFaults(r.h), std::vector<std::string>{}) << what;
}

// Where the environment names a folder, a picture of the table there.
inline void SaveTablePicture(Rig& r, const char* variable, const std::string& name) {
    if (const char* dir = std::getenv(variable))
        r.h.Shot().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}

}  // namespace Tavirone::Patience::Testing
