#pragma once
// The keys of Spades' own texts (terms.json); the shared ones belong to the common terms. The dealer mark ("D") is
// shown as it stands in both languages.

namespace Tavirone::Spades::Term {

constexpr const char* DoubleNilOrLook = "02011";  // before the human has seen its cards
constexpr const char* ChooseBid = "02012";
constexpr const char* WeWon = "02013";  // the score sheet's message when the human's partnership won the game
constexpr const char* TheyWon = "02014";
constexpr const char* Title = "SpadesTitle";
constexpr const char* DoubleNilButton = "SpadesDoubleNil";
constexpr const char* LookCardButton = "SpadesLookCards";
constexpr const char* BidNilButton = "SpadesBidNil";  // the bid panel's 0, and a nil bid on the plates and the sheet
constexpr const char* PlateBid = "SpadesPlateBid";    // before a seat's bid on its plate
constexpr const char* SheetBid = "SpadesSheetBid";
constexpr const char* SheetMade = "SpadesSheetMade";
constexpr const char* SheetScore = "SpadesSheetScore";
constexpr const char* SheetBagPenalty = "SpadesSheetBagPenalty";
constexpr const char* SheetRoundScore = "SpadesSheetRoundScore";
constexpr const char* SheetRoundBags = "SpadesSheetRoundBags";
constexpr const char* InfoScore = "SpadesInfoScore";
constexpr const char* InfoBags = "SpadesInfoBags";
constexpr const char* PlateTricks = "SpadesPlateTricks";  // beside the tricks a seat has taken

constexpr const char* All[] = {DoubleNilOrLook, ChooseBid,      WeWon,     TheyWon,   Title,       DoubleNilButton,
                               LookCardButton,  BidNilButton,   SheetBid,  SheetMade, SheetScore,  SheetBagPenalty,
                               SheetRoundScore, SheetRoundBags, InfoScore, InfoBags,  PlateTricks, PlateBid};

// Shown as it stands.
constexpr const char* DealerMark = "D";

}  // namespace Tavirone::Spades::Term
