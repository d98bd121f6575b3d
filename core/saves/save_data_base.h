#pragma once
// Per-game settings and statistics in the preference store, under "<gameId>_<name>". Flags are the integers
// 1 and 0. A game's SaveData lists its values once, as a table of name, field and default, and Load and Save
// walk the table.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene.h"

namespace Tavirone {

class SaveDataBase : public Engine::Component {
  public:
    explicit SaveDataBase(std::string gameId = "global") : gameId(std::move(gameId)) {}

    std::string gameId;

    virtual void Save() = 0;
    virtual void Load() = 0;

    void SetInt(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void SetString(const std::string& name, const std::string& value);
    int GetInt(const std::string& name, int fallback) const;
    int GetInt(const std::string& name) const { return GetInt(name, 0); }
    bool GetBool(const std::string& name, bool fallback) const;
    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& name, float fallback) const;
    float GetFloat(const std::string& name) const { return GetFloat(name, 0); }
    std::string GetString(const std::string& name, const std::string& fallback) const;
    std::string GetString(const std::string& name) const { return GetString(name, {}); }
    // Hands the preference store to its writer, which puts it on the disk off the frame, within milliseconds.
    void Flush();

  protected:
    std::string Key(const std::string& name) const { return gameId + "_" + name; }
};

// The table of a game's saved values. Each entry ties a name to a field and its default.
class SaveTable {
  public:
    void Int(const std::string& name, int& field, int fallback);
    void Bool(const std::string& name, bool& field, bool fallback);
    void Float(const std::string& name, float& field, float fallback);
    void String(const std::string& name, std::string& field, std::string fallback);

    void LoadInto(const SaveDataBase& data) const;
    void SaveFrom(SaveDataBase& data) const;
    // Sets every field of the named entries (all when empty) back to its default.
    void Reset(const std::vector<std::string>& names = {}) const;

  private:
    struct Entry {
        std::string name;
        std::function<void(const SaveDataBase&)> load;
        std::function<void(SaveDataBase&)> save;
        std::function<void()> reset;
    };
    std::vector<Entry> _entries;
};

// A game's saved values kept as a table: each field is named in the constructor, saved with its name and read
// back with its default when missing or of the wrong type.
class TableSaveData : public SaveDataBase {
  public:
    using SaveDataBase::SaveDataBase;
    void Save() override {
        _table.SaveFrom(*this);
        Flush();
    }
    void Load() override { _table.LoadInto(*this); }

  protected:
    SaveTable _table;
};

}  // namespace Tavirone
