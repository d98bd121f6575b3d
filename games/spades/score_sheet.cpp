/*
 * Builds the texts of the score sheet and of a seat's bid from a table whose round has been
 * scored. MakeScoreSheet picks the headings by whether the game is over, then fills one column a
 * partnership, member by member or summed. SheetCell is a separate step that breaks a finished
 * value in two when it is too wide for its cell.
 */
#include "games/spades/score_sheet.h"

#include "core/versus/versus_dialogs.h"
#include "games/spades/terms.h"

namespace Tavirone::Spades {

namespace {

std::string NilWord(bool isDoubleNil, const TermText& term) {
    return term(isDoubleNil ? Term::DoubleNilButton : Term::BidNilButton);
}
std::string MemberBid(const Seat& s, const TermText& term) {
    return s.Bid == NilBid ? NilWord(s.IsDoubleNil, term) : std::to_string(s.Bid);
}
std::string Pair(const std::string& a, const std::string& b) {
    return a + " / " + b;
}
std::string Result(const TeamInfo& t, size_t index) {
    return std::to_string(t.ScoreProcess[index]) + " (" + std::to_string(t.BagProcess[index]) + ")";
}

// The width of a text in half-width characters: a kana or kanji counts two.
size_t HalfWidths(const std::string& text) {
    // Steps through UTF-8 by lead byte: characters of three or four bytes count two, shorter ones,
    // accented letters among them, count one.
    size_t width = 0;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length >= 3 ? 2 : 1;
        i += length;
    }
    return width;
}

constexpr size_t OneLineWidth = 11;  // "-100 / -130"

}  // namespace

std::string SheetCell(std::string value) {
    // "-100 / -130" is exactly 11 wide and stays whole; "Double nil / 4" is 14 and breaks after
    // the slash. A wide value without the separator is returned as it came.
    if (HalfWidths(value) <= OneLineWidth) return value;
    if (const auto at = value.find(" / "); at != std::string::npos) value.replace(at, 3, " /\n");
    return value;
}

std::string BidText(int bid, bool isDoubleNil, const TermText& term) {
    // A negative bid means the seat has not bid, unlike 0, which is nil.
    if (bid < 0) return {};
    if (bid == NilBid) return NilWord(isDoubleNil, term);
    return term(Term::PlateBid) + std::to_string(bid);
}

ScoreSheet MakeScoreSheet(const Table& table, const TermText& term) {
    ScoreSheet sheet;
    const bool over = table.Info.IsGameEnd();
    sheet.TitleTerm = over ? Tavirone::Term::GameResult : Tavirone::Term::RoundResult;
    sheet.ButtonTerm = over ? Tavirone::Term::GameEnd : Tavirone::Term::NextRound;
    // While the game goes on MessageTerm stays null, so a reader has to test it first.
    if (over) sheet.MessageTerm = table.Info.GameWinnerTeam == Table::MyTeamIndex ? Term::WeWon : Term::TheyWon;
    const int round = table.Info.Round;
    sheet.CurrentRound = round;
    sheet.PrevRound = round > 1 ? round - 1 : 0;
    for (size_t t = 0; t < TeamCount; ++t) {
        const TeamInfo& team = table.Teams[t];
        TeamSheet& col = sheet.Teams[t];
        col.Members = team.Member;
        const Seat& a = table.Seats[static_cast<size_t>(team.Member[0])];
        const Seat& b = table.Seats[static_cast<size_t>(team.Member[1])];
        // One nil is enough to split the column, since a nil is won or lost by its bidder alone
        // and a sum would hide that.
        if (team.HasNilMember(table.Seats)) {
            col.Bid = Pair(MemberBid(a, term), MemberBid(b, term));
            col.Made = Pair(std::to_string(a.Made), std::to_string(b.Made));
            col.Score = Pair(std::to_string(a.SingleScore), std::to_string(b.SingleScore));
        } else {
            col.Bid = std::to_string(a.Bid + b.Bid);
            col.Made = std::to_string(a.Made + b.Made);
            // ScoreRound gives both contract members the same full result, so one line speaks for
            // the partnership and adding them would double it.
            col.Score = std::to_string(a.SingleScore);
        }
        // A round without a penalty says so: an empty cell reads as a value left out.
        col.BagPenalty = std::to_string(team.BagBurst);
        col.RoundScore = std::to_string(team.Score);
        col.RoundBag = std::to_string(team.Bag);
        // The lists hold one entry a scored round; a total not yet scored is left empty rather than read past them.
        const auto scored = static_cast<int>(team.ScoreProcess.size());
        // Rounds count from 1 and the lists from 0: in round 3 the previous result is entry 1 and
        // the current one entry 2.
        if (round > 1 && scored >= round - 1) col.PrevRoundResult = Result(team, static_cast<size_t>(round - 2));
        if (round >= 1 && scored >= round) col.CurrentRoundResult = Result(team, static_cast<size_t>(round - 1));
    }
    return sheet;
}

}  // namespace Tavirone::Spades
