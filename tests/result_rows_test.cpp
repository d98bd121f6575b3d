// The rows of a result table: every text at its full size, the class "Daihinmin" and a long name beside short ones
// too; a name longer than its column ends in an ellipsis, and the columns line up from row to row. A long name in
// the header over a value column (a partnership, the player against one computer) fits its column whole, and the
// row names beside it keep their room, at every size of screen and in both languages.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <functional>

#include "core/versus/versus_dialogs.h"
#include "platform/host.h"
#include "tests/harness.h"

namespace Tavirone::Testing {
namespace {

QQuickItem* Named(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = Named(child, name)) return found;
    return nullptr;
}

void Texts(QQuickItem* item, std::vector<QQuickItem*>& out) {
    if (item->property("controlKind").toString() == "text") out.push_back(item);
    for (QQuickItem* child : item->childItems())
        Texts(child, out);
}

TEST(ResultRows, EveryTextKeepsItsSizeAndALongNameEndsInAnEllipsis) {
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        Harness h({.scene = "Daifugo", .language = language});
        h.Step(0.5);
        Engine::App::Scope scope(h.App());
        auto* scene = h.App().Scenes().Top();
        auto rows = scene->Controls().Find<Engine::ListControl>("processRows");
        const auto& t = h.App().Texts();
        const std::vector<std::vector<std::string>> lines = {
            {t.Text("VersusResultPlayer"), t.Text("DaifugoResultClass"), "R1", "Total"},
            {"Ada", t.Text("00109"), "-2", "-2"},  // Daihinmin
            {"Bartholomew Featherstonehaugh the Third", t.Text("00100"), "2", "12"},
            {"Cy", t.Text("00107"), "0", "140"},
        };
        auto* dialog = scene->Get<VersusProcessDialog>();
        ASSERT_NE(dialog, nullptr);
        dialog->Open();
        h.Step(0.5);
        for (const auto& cells : lines)
            rows.AddRow().SetProperty("cells", cells);
        h.Step(0.2);
        h.TakeLook();
        QQuickItem* table = Named(h.Host().Window()->contentItem(), "processRows");
        ASSERT_NE(table, nullptr);
        std::vector<QQuickItem*> texts;
        Texts(table, texts);
        // The dialog's own rows come first; ours are the last sixteen texts.
        ASSERT_GE(texts.size(), 16u);
        texts.erase(texts.begin(), texts.end() - 16);
        for (size_t i = 0; i < texts.size(); ++i) {
            QQuickItem* text = texts[i];
            const std::string shown = text->property("text").toString().toStdString();
            EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), 26) << shown;
            if (i % 4 == 0) {
                // A name fits, or ends in an ellipsis.
                const bool fits = text->implicitWidth() <= text->width() + 0.5;
                EXPECT_EQ(text->property("truncated").toBool(), !fits) << shown;
            } else {
                EXPECT_LE(text->implicitWidth(), text->width() + 0.5) << shown << " is squeezed";
                // The columns line up: each value cell has the width of the one above it.
                if (i >= 4) {
                    EXPECT_FLOAT_EQ(text->width(), texts[i - 4]->width()) << shown;
                }
            }
        }
        EXPECT_TRUE(texts[8]->property("truncated").toBool());  // the long name
    }
}

// A default name ("Player" and six digits) beside headers longer than their values, as in a final result of
// matches: the name shows whole, and the headers take two lines rather than the name's room.
TEST(ResultRows, ADefaultNameShowsWholeBesideLongHeaders) {
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        Harness h({.scene = "Daifugo", .language = language});
        h.Step(0.5);
        Engine::App::Scope scope(h.App());
        auto* scene = h.App().Scenes().Top();
        auto* dialog = scene->Get<VersusProcessDialog>();
        ASSERT_NE(dialog, nullptr);
        dialog->DialogBase::Open();
        h.Step(0.5);
        auto rows = scene->Controls().Find<Engine::ListControl>("processRows");
        const auto& t = h.App().Texts();
        auto header = rows.AddRow();
        header.SetProperty(
            "cells", std::vector<std::string>{t.Text("VersusResultPlayer"), "Total points", "Matches won so far"});
        header.SetProperty("style", std::string("header"));
        for (const std::vector<std::string>& cells :
             {std::vector<std::string>{"Player719148", "26(+0)", "0"}, {"Genji", "131(+34)", "1"}})
            rows.AddRow().SetProperty("cells", cells);
        h.Step(0.2);
        h.TakeLook();
        QQuickItem* table = Named(h.Host().Window()->contentItem(), "processRows");
        ASSERT_NE(table, nullptr);
        std::vector<QQuickItem*> texts;
        Texts(table, texts);
        const auto name = std::find_if(texts.begin(), texts.end(), [](QQuickItem* text) {
            return text->property("text").toString() == "Player719148";
        });
        ASSERT_NE(name, texts.end());
        EXPECT_FALSE((*name)->property("truncated").toBool());
        EXPECT_LE((*name)->implicitWidth(), (*name)->width() + 0.5);
    }
}

// Where an item lies in the window.
QRectF WindowRect(QQuickItem* item) {
    return QRectF(item->mapToScene({0, 0}), item->mapToScene({item->width(), item->height()}));
}

struct HeaderCase {
    const char* what;
    std::vector<std::string> header;  // over a names column and two value columns
    bool whole;                       // every header text shows whole; else the long one ends in an ellipsis
    bool firstAtFullSize;             // the first value header needs no smaller size; the second never does
    int firstLines;                   // the lines the first value header takes
};

TEST(ResultRows, ALongHeaderNameTakesTwoLinesOrASmallerSizeBeforeAnEllipsisAndTheRowNamesKeepTheirRoom) {
    const std::vector<HeaderCase> cases = {
        {"short partners", {"", "Ada\nRyo", "Tomoko\nEmi"}, true, true, 2},
        {"a long partner", {"", "Bartholomew Featherstonehaugh\nRyo", "Tomoko\nEmi"}, true, false, 2},
        {"a long partner in kana", {"", "たなかたろうさぶろうじろう\nりょう", "ともこ\nえみ"}, true, false, 2},
        {"a long player on two lines", {"", "Bartholomew Featherstonehaugh", "Akira"}, true, true, 2},
        {"longer than the smallest size holds",
         {"", "WolfeschlegelsteinhausenbergerdorffWolfeschlegel", "Akira"},
         false,
         false,
         1},
    };
    for (const char* language : {"en", "ja"})
        for (const auto& [w, ht] : {std::pair{640, 1136}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
            Harness h({.scene = "Daifugo", .language = language, .width = w, .height = ht});
            h.Step(0.5);
            Engine::App::Scope scope(h.App());
            auto* scene = h.App().Scenes().Top();
            auto* dialog = scene->Get<VersusProcessDialog>();
            ASSERT_NE(dialog, nullptr);
            dialog->DialogBase::Open();  // with none of the game's own rows, which would size the columns too
            h.Step(0.5);
            auto rows = scene->Controls().Find<Engine::ListControl>("processRows");
            const auto& t = h.App().Texts();
            // The longest row names of the score sheets, in this language.
            const std::vector<std::vector<std::string>> lines = {
                {t.Text("SpadesSheetRoundScore"), "60", "-80"},
                {t.Text("SpadesSheetBagPenalty"), "-100", ""},
                {t.Text("SpadesSheetRoundBags"), "12", "3"},
            };
            const float unit = h.Host().PixelsPerUnit();
            for (const HeaderCase& c : cases) {
                SCOPED_TRACE(std::string(language) + " " + std::to_string(w) + "x" + std::to_string(ht) + " " + c.what);
                std::vector<Engine::RowControl> added{rows.AddRow()};
                added.back().SetProperty("cells", c.header);
                added.back().SetProperty("style", std::string("header"));
                for (const auto& cells : lines) {
                    added.push_back(rows.AddRow());
                    added.back().SetProperty("cells", cells);
                }
                h.Step(0.2);
                h.TakeLook();
                QQuickItem* table = Named(h.Host().Window()->contentItem(), "processRows");
                ASSERT_NE(table, nullptr);
                std::vector<QQuickItem*> texts;
                Texts(table, texts);
                ASSERT_EQ(texts.size(), 12u);
                const QRectF bounds = WindowRect(table);
                for (size_t i = 0; i < texts.size(); ++i) {
                    QQuickItem* text = texts[i];
                    const std::string shown = text->property("text").toString().toStdString();
                    const int size = text->property("font").value<QFont>().pixelSize();
                    const QRectF r = WindowRect(text);
                    EXPECT_GE(r.left(), bounds.left() - 0.5) << shown;
                    EXPECT_LE(r.right(), bounds.right() + 0.5) << shown << " runs out of the table";
                    if (i == 0) continue;  // the empty cell over the row names
                    if (i < 3) {           // the headers
                        EXPECT_GE(size, 20) << shown;
                        const int given =
                            1 + static_cast<int>(std::count(c.header[i].begin(), c.header[i].end(), '\n'));
                        EXPECT_EQ(text->property("lineCount").toInt(), i == 1 ? c.firstLines : given) << shown;
                        EXPECT_LE(text->property("contentHeight").toReal(), text->height() + 0.5) << shown;
                        EXPECT_EQ(text->property("clipped").toBool(), !c.whole && i == 1) << shown << " at " << size;
                        if (!c.whole && i == 1) {
                            EXPECT_EQ(size, 20) << "an ellipsis only at the smallest size";
                            EXPECT_NE(shown.find("\u2026"), std::string::npos) << shown;
                        }
                        if (i == 2 || c.firstAtFullSize) {
                            EXPECT_EQ(size, 26) << shown;
                        }
                    } else {
                        EXPECT_EQ(size, 26) << shown;
                        EXPECT_FALSE(text->property("clipped").toBool()) << shown << " is cut";
                        EXPECT_LE(text->property("implicitWidth").toReal(), text->width() + 0.5) << shown;
                    }
                }
                // The last header ends inside the row's margin.
                EXPECT_LE(WindowRect(texts[2]).right(), bounds.right() - 12 * unit + 0.5);
                for (const auto& row : added)
                    rows.RemoveRow(row);
                h.Step(0.1);
            }
        }
}

}  // namespace
}  // namespace Tavirone::Testing
