#include "platform/line_breaks.h"

namespace Tavirone::Platform {

namespace {

enum class Kind { Hiragana, Katakana, Kanji, Figure, Opening, Closing, Stop, Other };

Kind KindOf(char16_t c) {
    if (c >= u'\u3041' && c <= u'\u309F') return Kind::Hiragana;
    if ((c >= u'\u30A0' && c <= u'\u30FF') || (c >= u'\u31F0' && c <= u'\u31FF') || (c >= u'\uFF66' && c <= u'\uFF9F'))
        return Kind::Katakana;
    if ((c >= u'\u4E00' && c <= u'\u9FFF') || (c >= u'\u3400' && c <= u'\u4DBF') ||
        (c >= u'\uF900' && c <= u'\uFAFF') || c == u'\u3005' || c == u'\u3006' || c == u'\u3007')
        return Kind::Kanji;
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
        (c >= u'\uFF10' && c <= u'\uFF19') || (c >= u'\uFF21' && c <= u'\uFF3A') || (c >= u'\uFF41' && c <= u'\uFF5A'))
        return Kind::Figure;
    switch (c) {
        case u'「':
        case u'『':
        case u'（':
        case u'［':
        case u'【':
        case u'〔':
        case u'〈':
        case u'《':
        case u'｛':
            return Kind::Opening;
        case u'」':
        case u'』':
        case u'）':
        case u'］':
        case u'】':
        case u'〕':
        case u'〉':
        case u'》':
        case u'｝':
            return Kind::Closing;
        case u'、':
        case u'。':
        case u'，':
        case u'．':
        case u'！':
        case u'？':
        case u'…':
        case u'‥':
            return Kind::Stop;
        default:
            return Kind::Other;
    }
}

bool IsJapanese(Kind k) {
    return k != Kind::Figure && k != Kind::Other;
}

// Whether a line may end between a and b.
bool PhraseEndsBetween(Kind a, Kind b) {
    if (b == Kind::Closing || b == Kind::Stop || a == Kind::Opening) return false;
    if (a == Kind::Stop || b == Kind::Opening) return true;
    if (a == Kind::Closing) return b != Kind::Hiragana;  // a particle stays with the bracket before it
    return a == Kind::Hiragana && (b == Kind::Kanji || b == Kind::Katakana || b == Kind::Figure);
}

}  // namespace

QString KeepPhrasesWhole(const QString& text) {
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        out += QChar(c);
        if (i + 1 == text.size()) break;
        const Kind a = KindOf(c), b = KindOf(text[i + 1].unicode());
        // Only between two characters of a phrase, one of them Japanese: spaces, markup-like blanks such as "{0}"
        // and Latin text keep the breaks they had.
        if (a == Kind::Other || b == Kind::Other || (!IsJapanese(a) && !IsJapanese(b))) continue;
        // を only ever ends a phrase: the verb after it starts the next one. お and ご before kanji are the polite
        // prefix of the word that follows (お試し, ご確認).
        const bool afterObject = c == u'を' && b != Kind::Closing && b != Kind::Stop;
        const bool politePrefix = (c == u'お' || c == u'ご') && b == Kind::Kanji;
        if (politePrefix || (!afterObject && !PhraseEndsBetween(a, b))) out += QChar(WordJoiner);
    }
    return out.size() == text.size() ? text : out;
}

QString WithoutJoiners(const QString& text) {
    if (!text.contains(QChar(WordJoiner))) return text;
    QString out = text;
    out.remove(QChar(WordJoiner));
    return out;
}

}  // namespace Tavirone::Platform
