/*
 * Draws the card images one after another and saves each as an SVG file below one data directory.
 * A single Writer receives the finished drawings, turns their relative names into paths and counts
 * failed saves. A failure does not stop the run, so the final count covers the whole batch.
 */
#include "tools/cardart/art.h"

#include "tools/cardart/backs.h"
#include "tools/cardart/faces.h"
#include "tools/cardart/icons.h"
#include "tools/cardart/marks.h"

namespace Tavirone::Tools {

namespace {

class Writer {
  public:
    explicit Writer(std::string dataDir) : _dir(std::move(dataDir)) {}

    // The name carries its subfolder but no extension: "Card/frame" becomes the data directory
    // plus "/Card/frame.svg".
    void Save(const Svg& svg, const std::string& name) {
        if (!svg.Save(_dir + "/" + name + ".svg")) ++_failed;
    }
    int Failed() const { return _failed; }

  private:
    std::string _dir;
    int _failed = 0;
};

}  // namespace

int WriteAllArt(const std::string& dataDir) {
    Writer out(dataDir);
    for (const FaceSet& set : FaceSets()) {
        for (int n = 0; n < ImagesPerSet; ++n) {
            Svg svg(144, 200);
            DrawFace(svg, set, n);
            out.Save(svg, "CardSet/" + set.id + "/" + set.id + "_" + std::to_string(n));
        }
    }
    for (const BackDesign& back : CardBacks()) {
        Svg svg(144, 200);
        DrawBack(svg, back);
        out.Save(svg, "CardReverse/" + back.id);
    }
    out.Save(SelectionFrame(), "Card/frame");
    out.Save(EmptyPlace(), "Card/empty");
    out.Save(EmptyPlace("A"), "Card/empty_A");
    out.Save(EmptyPlace("K"), "Card/empty_K");
    for (int suit = 0; suit < 4; ++suit) {
        out.Save(EmptyPlace(std::to_string(suit)), "Card/empty_suit_" + std::to_string(suit));
    }
    // File numbers start at 0 but labels at 1, so pin_0 is given the text "1" and pin_9 the text
    // "10".
    for (int pin = 0; pin < 10; ++pin)
        out.Save(NumberedPlace(std::to_string(pin + 1), false), "Card/pin_" + std::to_string(pin));
    for (int ball = 0; ball < 2; ++ball)
        out.Save(NumberedPlace(std::to_string(ball + 1), true), "Card/ball_" + std::to_string(ball));
    for (const FaceSet& set : FaceSets())
        out.Save(FaceSetShopImage(set.id), "Store/" + set.id);
    // Face sets, this image and the backs share Store/, so their ids must differ or a later save
    // reuses an earlier path.
    out.Save(OwnBackShopImage(), "Store/r000");
    for (const BackDesign& back : CardBacks())
        out.Save(BackShopImage(back.id), "Store/" + back.id);
    for (const std::string& game : GameIds())
        out.Save(Emblem(game), "Emblem/" + game);
    for (const std::string& name : IconNames())
        out.Save(Icon(name), "Icon/" + name);
    out.Save(AppIcon(), "Icon/app");
    return out.Failed();
}

}  // namespace Tavirone::Tools
