#pragma once
// Where a Japanese line may break. Qt breaks Japanese text between any two characters, so a line can end in the
// middle of a word ("選ばれていま" / "す。"). Before a text reaches the screen, word joiners (U+2060, drawn as
// nothing) are put between the characters of one phrase, so that a wrapped line ends only where a phrase does:
// after 、。！？ and closing brackets, before opening brackets, after the particle を, and where kana ending a
// word meets the kanji, katakana or figure that starts the next (but not after a polite お or ご). A phrase
// longer than its line still breaks anywhere, as before.

#include <QString>

namespace Tavirone::Platform {

inline constexpr char16_t WordJoiner = u'\u2060';

// The text with joiners inside its Japanese phrases; text without Japanese comes back unchanged.
QString KeepPhrasesWhole(const QString& text);
// The text as a reader sees it: without the joiners.
QString WithoutJoiners(const QString& text);

}  // namespace Tavirone::Platform
