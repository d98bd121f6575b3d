// The rows of a result table: every text at its full size, the class "Daihinmin" and a long name beside short ones
// too; a name longer than its column ends in an ellipsis, and the columns line up from row to row.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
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

}  // namespace
}  // namespace Tavirone::Testing
