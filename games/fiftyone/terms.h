/*
 * Gives each text key a named constant, so that a misspelt name stops the build where a misspelt
 * string would not, and gathers the keys in one array for code that has to go over the whole set.
 */
#pragma once
// The keys of Fifty-one's own texts (terms.json); the shared ones belong to the common terms.

namespace Tavirone::Fiftyone::Term {

constexpr const char* CallButton = "01703";
constexpr const char* AfterRelease = "01705";
constexpr const char* Offer51 = "01706";
constexpr const char* OfferCall = "01707";
constexpr const char* StopButton = "01708";
constexpr const char* Title = "FiftyoneTitle";
constexpr const char* ChangeAllButton = "FiftyoneChangeAll";
constexpr const char* ReleaseButton = "FiftyoneRelease";
constexpr const char* PassButton = "FiftyonePass";
constexpr const char* PlayOnButton = "FiftyonePlayOn";
constexpr const char* RecordRoundWins = "FiftyoneRecordRoundWins";
constexpr const char* RecordRoundWinRatio = "FiftyoneRecordRoundWinRatio";
constexpr const char* RecordStops = "FiftyoneRecordStops";
constexpr const char* RecordCalls = "FiftyoneRecordCalls";

// Filled by hand: a key added above must be added here too, or a loop over this array passes it
// by.
constexpr const char* All[] = {CallButton,      AfterRelease,        Offer51,       OfferCall,  StopButton,
                               Title,           ChangeAllButton,     ReleaseButton, PassButton, PlayOnButton,
                               RecordRoundWins, RecordRoundWinRatio, RecordStops,   RecordCalls};

}  // namespace Tavirone::Fiftyone::Term
