/*
 * Turns seating data into what a table shows: computer profiles read from JSON, names cut to fit a
 * message, screen places and thinking times. The functions keep no state, so each result depends
 * on the arguments alone.
 */
#include "core/versus/seats.h"

namespace Tavirone {

std::vector<ComInfo> ReadComInfos(const Engine::Json& list, const std::string& language) {
    std::vector<ComInfo> out;
    for (size_t i = 0; i < list.Size(); ++i) {
        const auto entry = list[i];
        ComInfo info;
        const auto label = entry["label"];
        // A label may be an object by language, where a missing language falls back to "en", or
        // one plain string for all.
        info.label = label.IsObject() ? label[language].AsString(label["en"].AsString()) : label.AsString();
        info.uid = static_cast<int>(i);
        info.aiType = entry["aiType"].AsInt();
        info.aiLevel = entry["aiLevel"].AsInt();
        out.push_back(std::move(info));
    }
    return out;
}

std::string NameInMessage(const std::string& name, size_t maxChars) {
    // Characters, not bytes: a UTF-8 continuation byte never starts one.
    size_t chars = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        // Cuts at the first byte of character maxChars + 1, so a name of exactly maxChars comes
        // back whole.
        if (chars++ == maxChars) return name.substr(0, i) + "\u2026";
    }
    return name;
}

int DisplayIndexOf(int uid, int myUid, int playerNum) {
    if (playerNum <= 0) return 0;
    // In C++ the remainder of a negative number is not positive: seat 1 seen from seat 3 of 4
    // gives -2, then 2 after adding 4.
    return ((uid - myUid) % playerNum + playerNum) % playerNum;
}

float ThinkingSeconds(const ThinkTable& table, int gameSpeed, bool isOnlineMaster) {
    if (isOnlineMaster) return table.onlineMaster;
    if (gameSpeed < 1 || gameSpeed > 9) return table.fallback;
    return table.bySpeed[static_cast<size_t>(gameSpeed - 1)];
}

}  // namespace Tavirone
