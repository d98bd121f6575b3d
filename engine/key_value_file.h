#pragma once
// A flat JSON object of typed values kept in one file: the preference store and the profile both use it.
//
// Writes go to memory; a save replaces the file atomically (a temporary file, synced, renamed over the old one,
// the folder synced), keeping the previous good copy beside it as "<file>.bak": a copy with blocks of its own,
// synced before it replaces the backup before it. A file that cannot be read is set
// aside as "<file>.damaged-N", never overwritten, and the backup is read instead (else the defaults). A value of
// another type than asked reads as the default. A failed write is reported when it held changes not reported before
// (trying the same values again is not told again) and is tried again at the next save.
//
// The disk work runs on a writer thread of the file's own, on a copy of the text, so that a frame that saves never
// waits for the disk: Save() hands the copy over and returns. Only the newest copy waiting is written, in the order
// handed over. Flush() and the destructor wait until the writer has written everything handed to it, so nothing
// is lost on the way out; the failure handler is called on the owner's thread, at a Tick, Save or Flush.

#include <cstdint>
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

    // Writes the file when anything changed since the last successful write, and waits for it. Answers whether
    // the disk now holds what memory holds.
    bool Flush();
    // Hands what changed to the writer and returns at once.
    void Save();
    // Whether memory holds what has not been handed to the writer (or what it failed to write).
    bool IsDirty() const { return _dirty; }
    // Takes the writer's news, and saves when values have waited at least `maxDelay` seconds of frame time.
    void Tick(double now, double maxDelay = 0.5);
    void SetFailureHandler(FailureHandler handler) { _onFailure = std::move(handler); }

  private:
    struct Data;
    struct Writer;
    void MarkDirty();
    bool Load();
    // Takes the result of the writer's last write, if there is a new one.
    void Collect();
    std::string _path;
    std::unique_ptr<Data> _data;
    std::unique_ptr<Writer> _writer;
    uint64_t _handedOver = 0;  // the number of the last copy handed to the writer
    bool _dirty = false;
    double _dirtySince = -1;
    double _lastTick = 0;
    uint64_t _changes = 0;          // how many times memory changed
    uint64_t _handedChanges = 0;    // the changes in the last copy handed to the writer
    uint64_t _reportedChanges = 0;  // the changes in the last copy whose failure was told
    LoadResult _result = LoadResult::Fresh;
    FailureHandler _onFailure;
};

}  // namespace Tavirone::Engine
