/*
 * Moves a game's values between plain fields and the app's preference store, where a value's key
 * is the game id, an underscore and its name. The setters and getters each make one call on the
 * store, and Flush asks it to write itself out. A table entry bundles three closures over one
 * field, so registering a field once covers loading, saving and resetting it. The closures refer
 * to the field itself, so the fields must outlive the table and stay at the same address.
 */
#include "core/saves/save_data_base.h"

#include <algorithm>

#include "engine/app.h"

namespace Tavirone {

void SaveDataBase::SetInt(const std::string& name, int value) {
    GetApp().Preferences().SetInt(Key(name), value);
}
void SaveDataBase::SetBool(const std::string& name, bool value) {
    GetApp().Preferences().SetInt(Key(name), value ? 1 : 0);
}
void SaveDataBase::SetFloat(const std::string& name, float value) {
    GetApp().Preferences().SetFloat(Key(name), value);
}
void SaveDataBase::SetString(const std::string& name, const std::string& value) {
    GetApp().Preferences().SetString(Key(name), value);
}
int SaveDataBase::GetInt(const std::string& name, int fallback) const {
    return GetApp().Preferences().GetInt(Key(name), fallback);
}
// Only a stored 1 reads as true: a stored 2 gives false even when the fallback is true. The
// fallback takes the same route, true becoming 1 and then passing the comparison.
bool SaveDataBase::GetBool(const std::string& name, bool fallback) const {
    // Absent, or a value that is no whole number, reads as the default.
    return GetApp().Preferences().GetInt(Key(name), fallback ? 1 : 0) == 1;
}
bool SaveDataBase::GetBool(const std::string& name) const {
    return GetApp().Preferences().GetInt(Key(name), 0) == 1;
}
float SaveDataBase::GetFloat(const std::string& name, float fallback) const {
    return GetApp().Preferences().GetFloat(Key(name), fallback);
}
std::string SaveDataBase::GetString(const std::string& name, const std::string& fallback) const {
    return GetApp().Preferences().GetString(Key(name), fallback);
}
void SaveDataBase::Flush() {
    GetApp().Preferences().Save();
}

// The field is captured by reference and the name and fallback by copy, so the caller may pass
// temporaries for those two but not for the field.
void SaveTable::Int(const std::string& name, int& field, int fallback) {
    _entries.push_back({name, [&field, name, fallback](const SaveDataBase& d) { field = d.GetInt(name, fallback); },
                        [&field, name](SaveDataBase& d) { d.SetInt(name, field); },
                        [&field, fallback] { field = fallback; }});
}
void SaveTable::Bool(const std::string& name, bool& field, bool fallback) {
    _entries.push_back({name, [&field, name, fallback](const SaveDataBase& d) { field = d.GetBool(name, fallback); },
                        [&field, name](SaveDataBase& d) { d.SetBool(name, field); },
                        [&field, fallback] { field = fallback; }});
}
void SaveTable::Float(const std::string& name, float& field, float fallback) {
    _entries.push_back({name, [&field, name, fallback](const SaveDataBase& d) { field = d.GetFloat(name, fallback); },
                        [&field, name](SaveDataBase& d) { d.SetFloat(name, field); },
                        [&field, fallback] { field = fallback; }});
}
void SaveTable::String(const std::string& name, std::string& field, std::string fallback) {
    _entries.push_back({name, [&field, name, fallback](const SaveDataBase& d) { field = d.GetString(name, fallback); },
                        [&field, name](SaveDataBase& d) { d.SetString(name, field); },
                        [&field, fallback] { field = fallback; }});
}

// Entries run in the order they were registered. If two share a name, both fields load the same
// stored value, and on saving the later one wins.
void SaveTable::LoadInto(const SaveDataBase& data) const {
    for (const auto& e : _entries)
        e.load(data);
}
void SaveTable::SaveFrom(SaveDataBase& data) const {
    for (const auto& e : _entries)
        e.save(data);
}
// Changes the fields only, so the store keeps the old values until the next save. A name that
// matches no entry is passed over silently.
void SaveTable::Reset(const std::vector<std::string>& names) const {
    for (const auto& e : _entries)
        if (names.empty() || std::find(names.begin(), names.end(), e.name) != names.end()) e.reset();
}

}  // namespace Tavirone
