#pragma once
// A flat JSON object of typed values kept in one file: the preference store and the profile both use it.
//
// Writes go to memory; Flush() replaces the file atomically (a temporary file, synced, renamed over the old one,
// the folder synced), keeping the previous good copy beside it as "<file>.bak": a copy with blocks of its own,
// synced before it replaces the backup before it. A file that cannot be read is set
// aside as "<file>.damaged-N", never overwritten, and the backup is read instead (else the defaults). A value of
// another type than asked reads as the default. A failed write is reported once and tried again at the next flush.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services.h"

namespace Tavirone::Engine {

class KeyValueFile {
  public:
    enum class LoadResult { Fresh, Loaded, RecoveredFromBackup, DamagedNoBackup };
    using FailureHandler = std::function<void(const std::string& message)>;
    // The points a save passes, in order; a test ends the process at each to see what a kill there leaves.
    enum class SaveStep { TemporaryWritten, BackupWritten, BackupReplaced, FileReplaced, FolderSynced };
    using SaveStepHook = void (*)(SaveStep);
    static void SetSaveStepHook(SaveStepHook hook);

    explicit KeyValueFile(std::string path);
    ~KeyValueFile();
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;

    LoadResult Result() const { return _result; }
    const std::string& Path() const { return _path; }

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void SetBool(const std::string& key, bool value);
    void SetStringList(const std::string& key, const std::vector<std::string>& value);
    void SetDateTime(const std::string& key, const DateTime& value);

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    bool GetBool(const std::string& key, bool fallback) const;
    std::vector<std::string> GetStringList(const std::string& key, const std::vector<std::string>& fallback) const;
    DateTime GetDateTime(const std::string& key, const DateTime& fallback) const;

    // Writes the file when anything changed since the last successful write. Answers whether the disk now holds
    // what memory holds.
    bool Flush();
    bool IsDirty() const { return _dirty; }
    // Flushes when values have waited at least `maxDelay` seconds of frame time.
    void Tick(double now, double maxDelay = 0.5);
    void SetFailureHandler(FailureHandler handler) { _onFailure = std::move(handler); }

  private:
    struct Data;
    void MarkDirty();
    bool Load();
    std::string _path;
    std::unique_ptr<Data> _data;
    bool _dirty = false;
    double _dirtySince = -1;
    double _lastTick = 0;
    bool _failureReported = false;
    LoadResult _result = LoadResult::Fresh;
    FailureHandler _onFailure;
};

}  // namespace Tavirone::Engine
