/*
 * Wraps a parsed nlohmann document in light views that share ownership of the whole tree. Parse
 * makes the root view, each lookup returns another view pointing into the same tree, and the As
 * functions check the type before they read. A failed parse or lookup gives a view without a node,
 * so lookups can be chained and end in the fallback.
 */
#include "engine/json.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Tavirone::Engine {

namespace {
using J = nlohmann::json;
// Only casts, so callers must rule out a null node before using the result.
const J* N(const void* p) {
    return static_cast<const J*>(p);
}
}  // namespace

Json Json::Parse(std::string_view text, std::string* error) {
    // The last argument turns exceptions off; bad text then comes back as a discarded value.
    auto parsed = std::make_shared<J>(J::parse(text.begin(), text.end(), nullptr, false));
    if (parsed->is_discarded()) {
        if (error) *error = "not valid JSON";
        return {};
    }
    const void* node = parsed.get();
    return Json(std::shared_ptr<const void>(parsed, parsed.get()), node);
}

bool Json::IsNull() const {
    return !_node || N(_node)->is_null();
}
bool Json::IsObject() const {
    return _node && N(_node)->is_object();
}
bool Json::IsArray() const {
    return _node && N(_node)->is_array();
}
bool Json::IsString() const {
    return _node && N(_node)->is_string();
}
bool Json::IsBool() const {
    return _node && N(_node)->is_boolean();
}
bool Json::IsNumber() const {
    return _node && N(_node)->is_number();
}
bool Json::IsInteger() const {
    return _node && N(_node)->is_number_integer();
}

bool Json::Has(std::string_view key) const {
    return IsObject() && N(_node)->contains(key);
}

Json Json::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    auto it = N(_node)->find(key);
    if (it == N(_node)->end()) return {};
    // The pointer leads into the tree that _root keeps alive, so this view may outlive its parent.
    return Json(_root, &*it);
}

Json Json::operator[](size_t index) const {
    if (!IsArray() || index >= N(_node)->size()) return {};
    return Json(_root, &(*N(_node))[index]);
}

size_t Json::Size() const {
    return (IsArray() || IsObject()) ? N(_node)->size() : 0;
}

std::vector<std::string> Json::Keys() const {
    std::vector<std::string> keys;
    if (IsObject())
        for (auto it = N(_node)->begin(); it != N(_node)->end(); ++it)
            keys.push_back(it.key());
    return keys;
}

int Json::AsInt(int fallback) const {
    if (!IsNumber()) return fallback;
    const double v = N(_node)->get<double>();
    // Rejects NaN and values outside int before the cast, which would be undefined for them. So
    // 3e9 gives the fallback, while 2.9 becomes 2.
    if (v != v || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return fallback;
    return IsInteger() ? N(_node)->get<int>() : static_cast<int>(v);
}

double Json::AsDouble(double fallback) const {
    return IsNumber() ? N(_node)->get<double>() : fallback;
}
bool Json::AsBool(bool fallback) const {
    return IsBool() ? N(_node)->get<bool>() : fallback;
}
std::string Json::AsString(std::string fallback) const {
    return IsString() ? N(_node)->get<std::string>() : std::move(fallback);
}

std::vector<int> Json::AsIntList() const {
    std::vector<int> out;
    // Size also counts an object's members, so IsArray is needed to make an object give an empty
    // list. Elements that are not numbers become 0 and keep their place.
    for (size_t i = 0; i < Size() && IsArray(); ++i)
        out.push_back((*this)[i].AsInt());
    return out;
}
std::vector<float> Json::AsFloatList() const {
    std::vector<float> out;
    for (size_t i = 0; i < Size() && IsArray(); ++i)
        out.push_back((*this)[i].AsFloat());
    return out;
}
std::vector<std::string> Json::AsStringList() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < Size() && IsArray(); ++i)
        out.push_back((*this)[i].AsString());
    return out;
}

std::string Json::Dump() const {
    return _node ? N(_node)->dump() : "null";
}

}  // namespace Tavirone::Engine
