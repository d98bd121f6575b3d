/*
 * Translates the report of one step into the pictures to show, and each picture into the name of
 * its sound. One step can give several pictures, and the order of the pushes is the order of the
 * list.
 */
#include "games/dobon/cut_ins.h"

namespace Tavirone::Dobon {

std::vector<CutIn> CutInsFor(const StepReport& report, int twoSequence) {
    std::vector<CutIn> out;
    if (report.IsDobon) out.push_back(CutIn::Dobon);
    if (report.IsMissedDeclaration) out.push_back(CutIn::Forget);
    // The effect is added even after a Dobon or a missed declaration. For a draw-two the run picks
    // the picture by offset: a run of 3 gives Two + 2 = Two3, so the four values must stay
    // consecutive in the enum.
    switch (report.CardEffect) {
        case Effect::DrawTwo:
            // Four 2s are all the pack holds; a longer run shows no picture.
            if (twoSequence >= 1 && twoSequence <= 4)
                out.push_back(static_cast<CutIn>(static_cast<int>(CutIn::Two) + twoSequence - 1));
            break;
        case Effect::Skip:
            out.push_back(CutIn::Skip);
            break;
        case Effect::Reverse:
            out.push_back(CutIn::Reverse);
            break;
        case Effect::NameSuit:
            out.push_back(CutIn::Eight);
            break;
        case Effect::None:
            break;
    }
    return out;
}

const char* CutInSound(CutIn cutIn) {
    switch (cutIn) {
        case CutIn::Two:
        case CutIn::Two2:
        case CutIn::Two3:
        case CutIn::Two4:
            return "dobon_two";
        case CutIn::Eight:
            return "dobon_eight";
        case CutIn::Reverse:
            return "dobon_reverse";
        case CutIn::Skip:
            return "dobon_skip";
        case CutIn::Forget:
            return "foul";
        case CutIn::Dobon:
            return "kakumei";
        case CutIn::None:
            break;
    }
    // Reached for None: an empty name.
    return "";
}

}  // namespace Tavirone::Dobon
