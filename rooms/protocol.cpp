/*
 * Turns typed client and server messages into JSON text and back, checking on the way in. Encoding
 * visits the message variant, builds a document and dumps it, except that events and room lists
 * are normally written straight to text. Decoding parses one object, picks a branch by its "t"
 * field and pulls the fields through a Reader, which remembers the first failure while reading
 * goes on; Finish then yields either the message or nothing. Each encoder branch and its decoder
 * branch must agree on field names, so change them together.
 */
#include "rooms/protocol.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace Tavirone::Rooms {

using nlohmann::json;

namespace {

// Well-formed UTF-8 without control characters.
bool IsCleanUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        // Compared as unsigned, because a plain char may be signed and bytes from 0x80 up would
        // then be negative and pass for control characters.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F) return false;
            ++i;
            continue;
        }
        // The lead byte gives the number of bytes to follow and the top bits of the code. A stray
        // continuation byte (0x80 to 0xBF) or a lead from 0xF8 up matches no pattern and is
        // refused.
        int extra = 0;
        uint32_t code = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the sequence's last byte, so a text that ends in the middle of
        // a character is refused before any read past its end.
        if (i + extra >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            // Each further byte adds six bits: C3 A9 starts with 0x03, which becomes 0xC0, and
            // adding 0x29 gives 0xE9.
            code = (code << 6) | (d & 0x3F);
        }
        // The smallest code that needs each length, indexed by extra. C0 AF decodes to 0x2F, below
        // 0x80, and is refused as overlong; surrogate halves and codes past the Unicode range are
        // refused as well.
        static constexpr uint32_t Least[] = {0, 0x80, 0x800, 0x10000};
        if (code < Least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        if (code >= 0x80 && code < 0xA0) return false;  // C1 controls
        i += extra + 1;
    }
    return true;
}

// Writes compact text with UTF-8 left as it is. The replace handler swaps malformed bytes for a
// replacement character, where the default handler would throw.
std::string Dump(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

json PropertiesJson(const Properties& props) {
    // Begun as an object, so that no properties gives {} rather than null, which Props would
    // refuse.
    json out = json::object();
    for (const auto& entry : props) {
        // The type held by the variant decides the JSON type, so a boolean, a number and a text
        // each come back as the same kind.
        std::visit([&](const auto& v) { out[entry.first] = v; }, entry.second);
    }
    return out;
}

// Writes the three fields that Reader::Player takes back.
json PlayerJson(const PlayerRecord& player) {
    return json{{"n", player.Number}, {"name", player.Nickname}, {"props", PropertiesJson(player.Props)}};
}

json RoomJson(const RoomRecord& r) {
    json room{{"name", r.Name}};
    // A removed room carries just its name and the flag. The decoder mirrors this by asking for
    // the other fields only when the flag is not set.
    if (r.Removed) {
        room["removed"] = true;
    } else {
        room["props"] = PropertiesJson(r.Props);
        room["players"] = r.PlayerCount;
        room["max"] = r.MaxPlayers;
    }
    return room;
}

void PutPayload(json& out, const EventPayload& data) {
    // JSON does not tell a byte from a 32-bit integer, so values are sorted into three groups by
    // type. {"a": byte 5, "b": true} becomes "bytes":{"a":5} and "bools":{"b":true}.
    json bytes = json::object(), ints = json::object(), bools = json::object();
    for (const auto& [key, value] : data) {
        if (const auto* b = std::get_if<uint8_t>(&value)) {
            bytes[key] = *b;
        } else if (const auto* i = std::get_if<int32_t>(&value)) {
            ints[key] = *i;
        } else {
            bools[key] = std::get<bool>(value);
        }
    }
    // Empty groups are left out; Payload treats each group as optional.
    if (!bytes.empty()) out["bytes"] = std::move(bytes);
    if (!ints.empty()) out["ints"] = std::move(ints);
    if (!bools.empty()) out["bools"] = std::move(bools);
}

// An event as text without building a document first, since the server writes one for every event it relays.
// It gives the same text as the document would (keys in order, no spaces), and leaves payloads with keys that
// would need more than quoting to the document.
std::optional<std::string> QuickEvent(int code, const int* from, const EventPayload& data) {
    // A first guess at the length that saves regrowth. Beside the key an entry needs at most 15
    // characters: two quotes, a colon, a comma and up to 11 for -2147483648. Escapes may exceed
    // the guess, and the string then grows.
    size_t size = 64;
    for (const auto& [key, value] : data) {
        // Checked before anything is written, so the fallback never meets half a text. In a clean
        // key only the quote and the backslash need escaping, which is why putKey handles no other
        // character.
        if (!IsCleanUtf8(key)) return std::nullopt;
        size += key.size() + 16;
    }
    std::string out;
    out.reserve(size);
    auto putKey = [&](const std::string& key) {
        out += '"';
        for (char c : key) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        out += "\":";
    };
    // Writes one group from the entries for which pick returns a text. The group is opened at its
    // first match, so a type that does not occur leaves no trace.
    auto putGroup = [&](const char* name, auto pick) {
        bool any = false;
        for (const auto& [key, value] : data) {
            const auto text = pick(value);
            if (!text) continue;
            if (!any) {
                out += '"';
                out += name;
                out += "\":{";
            } else {
                out += ',';
            }
            any = true;
            putKey(key);
            out += *text;
        }
        // The trailing comma is right in every case, because "t" is always written last.
        if (any) out += "},";
    };
    // The fields go out in alphabetical order, as the JSON library sorts object keys by default.
    // Code 7 from player 2 with byte a = 5 gives {"bytes":{"a":5},"code":7,"from":2,"t":"event"}.
    // A new field must be put in at its sorted place.
    out += '{';
    putGroup("bools", [](const EventValue& v) -> std::optional<std::string_view> {
        if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
        return std::nullopt;
    });
    putGroup("bytes", [](const EventValue& v) -> std::optional<std::string> {
        // to_string promotes the byte to int, so 65 is written as 65 and not as a letter.
        if (const auto* b = std::get_if<uint8_t>(&v)) return std::to_string(*b);
        return std::nullopt;
    });
    out += "\"code\":" + std::to_string(code) + ',';
    // Null for an event going up to the server; the server's own events name the sender.
    if (from) out += "\"from\":" + std::to_string(*from) + ',';
    putGroup("ints", [](const EventValue& v) -> std::optional<std::string> {
        if (const auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
        return std::nullopt;
    });
    out += "\"t\":\"event\"}";
    return out;
}

// Joins several lambdas into one visitor by inheriting their call operators. A message type
// without a matching lambda stops the build, so a new one cannot be forgotten in Encode.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
// Lets the compiler work out the base classes from the lambdas passed in braces.
template <class... F>
Overload(F...) -> Overload<F...>;

// Reading, with the first failure kept for the caller.
class Reader {
  public:
    // Keeps a reference, so the document must outlive the Reader and the pointers that Field
    // returns.
    explicit Reader(const json& message) : _message(message) {}

    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    // Later failures are ignored, so the caller hears of the first. The text must not be empty, as
    // an empty _error means no failure.
    bool Fail(std::string why) {
        if (_error.empty()) _error = std::move(why);
        return false;
    }

    // A required or optional field; a field of the wrong type is a failure either way.
    const json* Field(const char* name, bool required) {
        auto it = _message.find(name);
        // A field that is present with the value null is not missing: it is returned, and then
        // fails the type check of whoever reads it.
        if (it == _message.end()) {
            if (required) Fail(std::string("missing \"") + name + "\"");
            return nullptr;
        }
        return &*it;
    }

    // The range is checked on 64 bits before narrowing, so min and max must themselves fit an int.
    // With 0 to 255, both 256 and 7.0 fail, the latter because it is parsed as a floating-point
    // number.
    int Int(const char* name, int64_t min, int64_t max, bool required = true, int fallback = 0) {
        const json* f = Field(name, required);
        if (!f) return fallback;
        int64_t v = 0;
        if (!IntegerOf(*f, v) || v < min || v > max) {
            Fail(std::string("\"") + name + "\" is not a whole number in range");
            return fallback;
        }
        return static_cast<int>(v);
    }

    // The limit counts UTF-8 bytes, not characters. A missing optional field gives the same empty
    // text as a field holding "", so callers cannot tell the two apart.
    std::string Text(const char* name, size_t maxBytes, bool required = true) {
        const json* f = Field(name, required);
        if (!f) return {};
        if (!f->is_string()) {
            Fail(std::string("\"") + name + "\" is not text");
            return {};
        }
        // Looked at by reference, so a text is copied only once it has passed.
        const auto& s = f->get_ref<const std::string&>();
        if (!IsValidText(s, maxBytes)) {
            Fail(std::string("\"") + name + "\" is too long or holds control characters");
            return {};
        }
        return s;
    }

    Properties Props(const char* name, size_t maxCount, bool required = true) {
        Properties out;
        const json* f = Field(name, required);
        if (!f) return out;
        // The count is checked before the walk, so an oversized object costs no per-key work.
        if (!f->is_object() || f->size() > maxCount) {
            Fail(std::string("\"") + name + "\" is not an object of at most " + std::to_string(maxCount) + " keys");
            return out;
        }
        for (const auto& [key, value] : f->items()) {
            // On a bad key or value the properties read so far are still returned; the failure
            // recorded here makes Finish drop the whole message.
            if (!IsValidKey(key)) {
                Fail("bad property key");
                return out;
            }
            int64_t i = 0;
            // Floating-point numbers, null, arrays, nested objects and integers beyond 32 bits
            // match none of the three cases and end in the failure below.
            if (value.is_boolean()) {
                out[key] = value.get<bool>();
            } else if (IntegerOf(value, i) && i >= std::numeric_limits<int32_t>::min() &&
                       i <= std::numeric_limits<int32_t>::max()) {
                out[key] = static_cast<int32_t>(i);
            } else if (value.is_string() && IsValidText(value.get_ref<const std::string&>(), MaxTextBytes)) {
                out[key] = value.get<std::string>();
            } else {
                Fail("property \"" + key + "\" is not a boolean, a 32-bit integer or a short text");
                return out;
            }
        }
        return out;
    }

    // Rebuilds one map from the groups that PutPayload and QuickEvent write; the group a value
    // stands in gives back its type.
    EventPayload Payload() {
        EventPayload out;
        struct Group {
            const char* name;
            int64_t min, max;
            bool isBool;
        };
        static constexpr Group Groups[] = {
            {"bytes", 0, 255, false},
            {"ints", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), false},
            {"bools", 0, 1, true}};
        // Runs over all three groups, so the limit holds for the event as a whole and not for each
        // group alone.
        size_t count = 0;
        for (const auto& group : Groups) {
            const json* f = Field(group.name, false);
            if (!f) continue;
            if (!f->is_object()) {
                Fail(std::string("\"") + group.name + "\" is not an object");
                return out;
            }
            count += f->size();
            if (count > MaxEventKeys) {
                Fail("too many event keys");
                return out;
            }
            for (const auto& [key, value] : f->items()) {
                // A key may stand in one group only: {"bytes":{"a":1},"ints":{"a":2}} is refused,
                // since the map has room for a single value under a.
                if (!IsValidKey(key) || out.count(key)) {
                    Fail("bad or repeated event key");
                    return out;
                }
                int64_t i = 0;
                // Booleans are matched by type, so 0 and 1 are not taken for false and true.
                if (group.isBool) {
                    if (!value.is_boolean()) {
                        Fail("event value is not a boolean");
                        return out;
                    }
                    out[key] = value.get<bool>();
                } else if (IntegerOf(value, i) && i >= group.min && i <= group.max) {
                    // The upper bound is what tells bytes from ints here. If it changes in the
                    // table, this test must change too, or bytes would be stored as 32-bit
                    // integers.
                    if (group.max == 255) {
                        out[key] = static_cast<uint8_t>(i);
                    } else {
                        out[key] = static_cast<int32_t>(i);
                    }
                } else {
                    Fail(std::string("event value out of range in \"") + group.name + "\"");
                    return out;
                }
            }
        }
        return out;
    }

    // Reads the nested object with a Reader of its own, since fields are looked up in that object
    // and not in the message around it.
    PlayerRecord Player(const json& j) {
        Reader r(j);
        PlayerRecord p;
        if (!j.is_object()) {
            Fail("player is not an object");
            return p;
        }
        p.Number = r.Int("n", 1, LastPlayerNumber);
        p.Nickname = r.Text("name", MaxNicknameBytes);
        p.Props = r.Props("props", MaxPlayerProperties);
        // Hands the inner failure to the outer Reader, the one that Finish looks at.
        if (r.Failed()) Fail(r.Error());
        return p;
    }

  private:
    static bool IntegerOf(const json& j, int64_t& out) {
        // The library counts unsigned numbers as integers too, and its parser stores non-negative
        // ones as unsigned, so each kind gets its own branch.
        if (j.is_number_integer() && !j.is_number_unsigned()) {
            out = j.get<int64_t>();
            return true;
        }
        if (j.is_number_unsigned()) {
            const auto u = j.get<uint64_t>();
            // 9223372036854775808 is one more than int64_t can hold and is refused here instead of
            // turning negative. Numbers too big even for 64 unsigned bits are parsed as floating
            // point and end at the last return.
            if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
            out = static_cast<int64_t>(u);
            return true;
        }
        return false;
    }

    const json& _message;
    std::string _error;
};

// The steps shared by both decoders. On success out holds the document and type its "t"; on
// failure the caller must use neither. error may be null.
bool ParseObject(std::string_view text, size_t maxBytes, json& out, std::string& type, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    // Comes before the parse, so an overlong text is never turned into a document.
    if (text.size() > maxBytes) return fail("message too long");
    // The last argument turns exceptions off: bad input yields a discarded value, tested on the
    // next line.
    out = json::parse(text, nullptr, false);
    if (out.is_discarded()) return fail("not JSON");
    if (!out.is_object()) return fail("not an object");
    auto t = out.find("t");
    if (t == out.end() || !t->is_string()) return fail("no message type");
    type = t->get<std::string>();
    return true;
}

// Ends a decoder branch. Message is named by the caller as the whole variant, so the one
// alternative that was read is converted on the way in, and is dropped if any read failed.
template <class Message>
std::optional<Message> Finish(Reader& r, Message message, std::string* error) {
    if (r.Failed()) {
        if (error) *error = r.Error();
        return std::nullopt;
    }
    return message;
}

}  // namespace

// The cheap length test goes first, so overlong text is not scanned. Empty text passes here; keys
// and nicknames add their own test for it.
bool IsValidText(std::string_view text, size_t maxBytes) {
    return text.size() <= maxBytes && IsCleanUtf8(text);
}
bool IsValidKey(std::string_view key) {
    return !key.empty() && IsValidText(key, MaxKeyBytes);
}
bool IsValidNickname(std::string_view nickname) {
    return !nickname.empty() && IsValidText(nickname, MaxNicknameBytes);
}

std::string Encode(const ClientMessage& message) {
    // Events skip the document unless a key is not clean; the Event lambda below serves those
    // leftovers and gives the same layout.
    if (const auto* e = std::get_if<Up::Event>(&message)) {
        if (auto text = QuickEvent(e->Code, nullptr, e->Data)) return std::move(*text);
    }
    json j = std::visit(
        Overload{
            [](const Up::Hello& m) {
                return json{{"t", "hello"}, {"v", m.Version}, {"name", m.Nickname}};
            },
            [](const Up::JoinLobby&) {
                return json{{"t", "lobby.join"}};
            },
            [](const Up::LeaveLobby&) {
                return json{{"t", "lobby.leave"}};
            },
            [](const Up::CreateRoom& m) {
                // Written even when the list of keys is empty, though the decoder accepts a
                // message without it.
                json j{
                    {"t", "create"}, {"props", PropertiesJson(m.Props)}, {"listed", m.Listed}, {"max", m.MaxPlayers}};
                // An empty password is left out, and the decoder reads a missing one as empty, so
                // both ends agree.
                if (!m.Password.empty()) j["password"] = m.Password;
                return j;
            },
            [](const Up::JoinRoom& m) {
                json j{{"t", "join"}, {"room", m.Room}};
                if (!m.Password.empty()) j["password"] = m.Password;
                return j;
            },
            [](const Up::JoinRandom& m) {
                return json{{"t", "random"}, {"filter", PropertiesJson(m.Filter)}, {"max", m.MaxPlayers}};
            },
            [](const Up::LeaveRoom&) {
                return json{{"t", "leave"}};
            },
            [](const Up::SetRoomProps& m) {
                return json{{"t", "room.props"}, {"props", PropertiesJson(m.Props)}};
            },
            [](const Up::SetPlayerProps& m) {
                return json{{"t", "player.props"}, {"props", PropertiesJson(m.Props)}};
            },
            [](const Up::Event& m) {
                json j{{"t", "event"}, {"code", m.Code}};
                PutPayload(j, m.Data);
                return j;
            },
            [](const Up::Ping&) {
                return json{{"t", "ping"}};
            },
            [](const Up::Pong&) {
                return json{{"t", "pong"}};
            },
        },
        message);
    return Dump(j);
}

std::string Encode(const ServerMessage& message) {
    if (const auto* e = std::get_if<Down::Event>(&message)) {
        // The sender's number is passed by address, which is what makes QuickEvent write "from".
        if (auto text = QuickEvent(e->Code, &e->From, e->Data)) return std::move(*text);
    }
    // Four messages differ only in their type name. The lambda of the same name in
    // DecodeServerMessage reads this shape.
    auto failure = [](const char* type, int code, const std::string& text) {
        return json{{"t", type}, {"code", code}, {"message", text}};
    };
    json j = std::visit(Overload{
                            [](const Down::Welcome& m) {
                                return json{{"t", "welcome"}, {"v", m.Version}};
                            },
                            [](const Down::Rejected& m) {
                                return json{{"t", "rejected"}, {"message", m.Message}};
                            },
                            [](const Down::Bye& m) {
                                return json{{"t", "bye"}, {"cause", m.Cause}};
                            },
                            [](const Down::LobbyJoined&) {
                                return json{{"t", "lobby.joined"}};
                            },
                            [](const Down::LobbyLeft&) {
                                return json{{"t", "lobby.left"}};
                            },
                            [](const Down::RoomList& m) {
                                // Made as an array, so that an empty list is written as [] and not
                                // null, which the decoder refuses.
                                json rooms = json::array();
                                for (const auto& r : m.Rooms)
                                    rooms.push_back(RoomJson(r));
                                return json{{"t", "rooms"}, {"rooms", std::move(rooms)}};
                            },
                            [](const Down::RoomJoined& m) {
                                // As with the rooms, an array from the start keeps an empty list
                                // from becoming null.
                                json players = json::array();
                                for (const auto& p : m.Players)
                                    players.push_back(PlayerJson(p));
                                return json{{"t", "joined"},       {"room", m.Room},
                                            {"max", m.MaxPlayers}, {"props", PropertiesJson(m.Props)},
                                            {"players", players},  {"master", m.Master},
                                            {"you", m.You}};
                            },
                            [&](const Down::CreateFailed& m) { return failure("create.failed", m.Code, m.Message); },
                            [&](const Down::JoinFailed& m) { return failure("join.failed", m.Code, m.Message); },
                            [&](const Down::RandomFailed& m) { return failure("random.failed", m.Code, m.Message); },
                            [](const Down::PlayerEntered& m) {
                                return json{{"t", "player.entered"}, {"player", PlayerJson(m.Player)}};
                            },
                            [](const Down::PlayerLeft& m) {
                                return json{{"t", "player.left"}, {"n", m.Number}, {"master", m.Master}};
                            },
                            [](const Down::RoomLeft&) {
                                return json{{"t", "room.left"}};
                            },
                            [](const Down::RoomPropsChanged& m) {
                                return json{{"t", "room.props"}, {"props", PropertiesJson(m.Props)}, {"by", m.By}};
                            },
                            [](const Down::PlayerPropsChanged& m) {
                                return json{{"t", "player.props"}, {"n", m.Number}, {"props", PropertiesJson(m.Props)}};
                            },
                            [](const Down::Event& m) {
                                json j{{"t", "event"}, {"code", m.Code}, {"from", m.From}};
                                PutPayload(j, m.Data);
                                return j;
                            },
                            [&](const Down::Refused& m) { return failure("refused", m.Code, m.Message); },
                            [](const Down::Ping&) {
                                return json{{"t", "ping"}};
                            },
                            [](const Down::Pong&) {
                                return json{{"t", "pong"}};
                            },
                        },
                        message);
    return Dump(j);
}

// The text of a single room, in the form that EncodeRoomList joins. A record can be encoded once
// and then used in many lists.
std::string EncodeRoomRecord(const RoomRecord& record) {
    return Dump(RoomJson(record));
}

// Strings together rooms already encoded by EncodeRoomRecord, giving the text that Encode would
// give for the same RoomList. The records go in unchecked and in the order given, and each pointer
// must be valid. No records give {"rooms":[],"t":"rooms"}.
std::string EncodeRoomList(const std::vector<const std::string*>& records) {
    // The fixed parts take 24 characters and each record at most one comma, so the text never
    // outgrows this.
    size_t size = 32;
    for (const auto* r : records)
        size += r->size() + 1;
    std::string out;
    out.reserve(size);
    out += R"({"rooms":[)";
    for (size_t i = 0; i < records.size(); ++i) {
        if (i > 0) out += ',';
        out += *records[i];
    }
    out += R"(],"t":"rooms"})";
    return out;
}

// Returns nothing on the first failure and puts its reason in error, if given; on success error is
// left untouched. Fields the branch does not ask for are ignored.
std::optional<ClientMessage> DecodeClientMessage(std::string_view text, std::string* error) {
    json j;
    std::string type;
    if (!ParseObject(text, MaxClientMessageBytes, j, type, error)) return std::nullopt;
    Reader r(j);
    if (type == "hello") {
        Up::Hello m;
        // Any version is read, so that another version can be told so in words.
        m.Version = r.Int("v", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        m.Nickname = r.Text("name", MaxNicknameBytes);
        // Text accepts an empty string, so a nickname needs this further test.
        if (!r.Failed() && m.Nickname.empty()) r.Fail("empty nickname");
        return Finish<ClientMessage>(r, m, error);
    }
    // Types without fields are returned at once, with nothing for the Reader to check.
    if (type == "lobby.join") return Up::JoinLobby{};
    if (type == "lobby.leave") return Up::LeaveLobby{};
    if (type == "create") {
        Up::CreateRoom m;
        m.Props = r.Props("props", MaxRoomProperties);
        m.MaxPlayers = r.Int("max", 1, MaxPlayersInRoom);
        m.Password = r.Text("password", MaxPasswordBytes, false);
        if (const json* listed = r.Field("listed", false)) {
            // The length is judged before repeats are dropped, so a long list of equal keys is
            // refused too.
            if (!listed->is_array() || listed->size() > MaxRoomProperties) {
                r.Fail("\"listed\" is not a short array");
            } else {
                // A repeated key is not an error: ["game","private","game"] is kept as game,
                // private, each at its first place.
                std::set<std::string> seen;
                for (const auto& key : *listed) {
                    // The type is tested first, because get_ref throws on a value that is not a
                    // string.
                    if (!key.is_string() || !IsValidKey(key.get_ref<const std::string&>())) {
                        r.Fail("bad listed key");
                        break;
                    }
                    if (seen.insert(key.get<std::string>()).second) m.Listed.push_back(key.get<std::string>());
                }
            }
        }
        return Finish<ClientMessage>(r, m, error);
    }
    if (type == "join") {
        Up::JoinRoom m;
        m.Room = r.Text("room", MaxRoomNameBytes);
        m.Password = r.Text("password", MaxPasswordBytes, false);
        return Finish<ClientMessage>(r, m, error);
    }
    if (type == "random") {
        Up::JoinRandom m;
        // A missing filter is read as one without conditions on any key.
        m.Filter = r.Props("filter", MaxRoomProperties, false);
        // Both a missing field and 0 give 0 here, whereas "create" needs at least 1.
        m.MaxPlayers = r.Int("max", 0, MaxPlayersInRoom, false);
        return Finish<ClientMessage>(r, m, error);
    }
    if (type == "leave") return Up::LeaveRoom{};
    if (type == "room.props") {
        Up::SetRoomProps m;
        m.Props = r.Props("props", MaxRoomProperties);
        return Finish<ClientMessage>(r, m, error);
    }
    if (type == "player.props") {
        Up::SetPlayerProps m;
        m.Props = r.Props("props", MaxPlayerProperties);
        return Finish<ClientMessage>(r, m, error);
    }
    if (type == "event") {
        Up::Event m;
        // The same 0 to 255 range applies when the server's event is decoded, so a relayed code
        // passes at both ends.
        m.Code = r.Int("code", 0, 255);
        m.Data = r.Payload();
        return Finish<ClientMessage>(r, m, error);
    }
    if (type == "ping") return Up::Ping{};
    if (type == "pong") return Up::Pong{};
    if (error) *error = "unknown message type";
    return std::nullopt;
}

// Works as DecodeClientMessage does, but with its own length limit. Some types, such as "event"
// and "room.props", exist both ways with different fields, so a text must go to the decoder for
// its direction.
std::optional<ServerMessage> DecodeServerMessage(std::string_view text, std::string* error) {
    json j;
    std::string type;
    if (!ParseObject(text, MaxServerMessageBytes, j, type, error)) return std::nullopt;
    Reader r(j);
    // Takes an empty message of one of the four failure types and fills it. The text is optional,
    // the code is not, and a negative code is refused.
    auto failure = [&](auto m) {
        m.Code = r.Int("code", 0, std::numeric_limits<int32_t>::max());
        m.Message = r.Text("message", MaxMessageTextBytes, false);
        return Finish<ServerMessage>(r, m, error);
    };
    if (type == "welcome") {
        Down::Welcome m;
        // Any 32-bit version is accepted, so that judging it is left to the caller.
        m.Version = r.Int("v", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        return Finish<ServerMessage>(r, m, error);
    }
    if (type == "rejected") {
        Down::Rejected m;
        m.Message = r.Text("message", MaxMessageTextBytes);
        return Finish<ServerMessage>(r, m, error);
    }
    if (type == "bye") {
        Down::Bye m;
        m.Cause = r.Int("cause", 0, std::numeric_limits<int32_t>::max());
        return Finish<ServerMessage>(r, m, error);
    }
    if (type == "lobby.joined") return Down::LobbyJoined{};
    if (type == "lobby.left") return Down::LobbyLeft{};
    if (type == "rooms") {
        Down::RoomList m;
        const json* rooms = r.Field("rooms", true);
        if (rooms && !rooms->is_array()) r.Fail("\"rooms\" is not an array");
        // Asked again because Fail does not leave the function; a missing or mistyped field must
        // not be walked.
        if (rooms && rooms->is_array()) {
            for (const auto& room : *rooms) {
                if (!room.is_object()) {
                    r.Fail("room is not an object");
                    break;
                }
                // Each room has its own Reader, as its fields live in its own object. The first
                // bad room passes its error on and ends the walk, and the whole list is then
                // dropped.
                Reader rr(room);
                RoomRecord record;
                record.Name = rr.Text("name", MaxRoomNameBytes);
                if (const json* removed = rr.Field("removed", false)) {
                    if (!removed->is_boolean()) rr.Fail("\"removed\" is not a boolean");
                    // The type is tested again before get, which would throw on anything but a
                    // boolean. A "removed" of false counts the same as none at all.
                    record.Removed = removed->is_boolean() && removed->get<bool>();
                }
                if (!record.Removed) {
                    record.Props = rr.Props("props", MaxRoomProperties);
                    record.PlayerCount = rr.Int("players", 0, MaxPlayersInRoom);
                    record.MaxPlayers = rr.Int("max", 1, MaxPlayersInRoom);
                }
                if (rr.Failed()) {
                    r.Fail(rr.Error());
                    break;
                }
                m.Rooms.push_back(std::move(record));
            }
        }
        return Finish<ServerMessage>(r, m, error);
    }
    if (type == "joined") {
        Down::RoomJoined m;
        m.Room = r.Text("room", MaxRoomNameBytes);
        m.MaxPlayers = r.Int("max", 1, MaxPlayersInRoom);
        m.Props = r.Props("props", MaxRoomProperties);
        m.Master = r.Int("master", 1, LastPlayerNumber);
        m.You = r.Int("you", 1, LastPlayerNumber);
        const json* players = r.Field("players", true);
        // The size is bounded before any player is read.
        if (players && (!players->is_array() || players->size() > MaxPlayersInRoom)) r.Fail("bad player list");
        // An earlier failure skips the players altogether. If one of them fails, the rest are
        // still read, but the first error stands and Finish drops the message.
        if (players && players->is_array() && !r.Failed()) {
            for (const auto& p : *players)
                m.Players.push_back(r.Player(p));
        }
        return Finish<ServerMessage>(r, m, error);
    }
    if (type == "create.failed") return failure(Down::CreateFailed{});
    if (type == "join.failed") return failure(Down::JoinFailed{});
    if (type == "random.failed") return failure(Down::RandomFailed{});
    if (type == "refused") return failure(Down::Refused{});
    if (type == "player.entered") {
        Down::PlayerEntered m;
        // A missing player is already recorded as a failure by Field, so there is no else branch.
        if (const json* p = r.Field("player", true)) m.Player = r.Player(*p);
        return Finish<ServerMessage>(r, m, error);
    }
    if (type == "player.left") {
        Down::PlayerLeft m;
        m.Number = r.Int("n", 1, LastPlayerNumber);
        m.Master = r.Int("master", 1, LastPlayerNumber);
        return Finish<ServerMessage>(r, m, error);
    }
    if (type == "room.left") return Down::RoomLeft{};
    if (type == "room.props") {
        Down::RoomPropsChanged m;
        m.Props = r.Props("props", MaxRoomProperties);
        // Which player made the change; the client's message of the same type has no such field.
        m.By = r.Int("by", 1, LastPlayerNumber);
        return Finish<ServerMessage>(r, m, error);
    }
    if (type == "player.props") {
        Down::PlayerPropsChanged m;
        m.Number = r.Int("n", 1, LastPlayerNumber);
        m.Props = r.Props("props", MaxPlayerProperties);
        return Finish<ServerMessage>(r, m, error);
    }
    if (type == "event") {
        Down::Event m;
        m.Code = r.Int("code", 0, 255);
        // Required here, as the client's own event carries no sender.
        m.From = r.Int("from", 1, LastPlayerNumber);
        m.Data = r.Payload();
        return Finish<ServerMessage>(r, m, error);
    }
    if (type == "ping") return Down::Ping{};
    if (type == "pong") return Down::Pong{};
    // Reached only when no branch above knew the type, so a new message needs a branch here as
    // well as a lambda in Encode.
    if (error) *error = "unknown message type";
    return std::nullopt;
}

}  // namespace Tavirone::Rooms
