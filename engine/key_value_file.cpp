#include "engine/key_value_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>

#include "engine/log.h"

namespace Tavirone::Engine {

struct KeyValueFile::Data {
    nlohmann::json values = nlohmann::json::object();
};

// The thread that writes the copies handed to it. Everything but `thread` is guarded by `mutex`.
struct KeyValueFile::Writer {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> waiting;  // the newest copy not yet taken up
    uint64_t waitingNumber = 0;
    bool writing = false;
    bool stopping = false;
    // The last write's result, until the owner takes it.
    bool hasResult = false;
    uint64_t resultNumber = 0;
    std::string error;  // empty when it succeeded
    std::thread thread;

    void Run(const std::string& path);
    void Write(const std::string& path, const std::string& text, uint64_t number);
    bool Idle() const { return !waiting && !writing; }
};

namespace {

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool ParseObject(const std::string& text, nlohmann::json& out) {
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    out = std::move(parsed);
    return true;
}

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

KeyValueFile::SaveStepHook saveStepHook = nullptr;

void Reached(KeyValueFile::SaveStep step) {
    if (saveStepHook) saveStepHook(step);
}

void SyncFolderOf(const std::string& path) {
    int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Writes `text` to `path` and syncs it. A file left half written by a failure is removed.
bool WriteSynced(const std::string& path, const std::string& text, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    ::close(fd);
    if (!ok) ::unlink(path.c_str());
    return ok;
}

// Makes "<path>.bak" a copy of `text` with blocks of its own: a link would share the file's blocks, and whatever
// later damaged the file in place would damage its backup with it. The copy is complete and synced before it
// takes the old backup's name, so at every moment some good backup is there.
void WriteBackup(const std::string& path, const std::string& text) {
    const std::string bakTmp = path + ".bak.tmp";
    std::string error;
    if (!WriteSynced(bakTmp, text, error)) {
        Log::Warning("Could not back up " + path + ": " + error);
        return;
    }
    Reached(KeyValueFile::SaveStep::BackupWritten);
    if (::rename(bakTmp.c_str(), (path + ".bak").c_str()) != 0) {
        Log::Warning("Could not back up " + path + ": " + std::strerror(errno));
        ::unlink(bakTmp.c_str());
        return;
    }
    Reached(KeyValueFile::SaveStep::BackupReplaced);
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Replaces `path` with `text` so that at every moment the file holds either its old or its new contents.
bool ReplaceAtomically(const std::string& path, const std::string& text, std::string& error) {
    const std::string tmp = path + ".tmp";
    if (!WriteSynced(tmp, text, error)) return false;
    Reached(KeyValueFile::SaveStep::TemporaryWritten);
    // Keep the copy that is about to be replaced, unless something has damaged it since we wrote or read it.
    std::string old;
    nlohmann::json parsed;
    if (ReadFile(path, old) && ParseObject(old, parsed)) WriteBackup(path, old);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    Reached(KeyValueFile::SaveStep::FileReplaced);
    SyncFolderOf(path);
    Reached(KeyValueFile::SaveStep::FolderSynced);
    return true;
}

void SetAside(const std::string& path) {
    for (int n = 1; n < 1000; ++n) {
        std::string target = path + ".damaged-" + std::to_string(n);
        if (!Exists(target)) {
            ::rename(path.c_str(), target.c_str());
            Log::Warning("Set aside a damaged file as " + target);
            return;
        }
    }
}

}  // namespace

namespace {
// Sets a value; answers whether that changed anything, so that storing what is already there costs no write.
bool Assign(nlohmann::json& values, const std::string& key, nlohmann::json value) {
    auto it = values.find(key);
    // Whole numbers read from a file are unsigned and written ones signed: the same kind for this purpose.
    const bool sameKind =
        it != values.end() && (it->type() == value.type() || (it->is_number_integer() && value.is_number_integer()));
    if (sameKind && *it == value) return false;
    values[key] = std::move(value);
    return true;
}
}  // namespace

void KeyValueFile::SetSaveStepHook(SaveStepHook hook) {
    saveStepHook = hook;
}

// Writes one copy and keeps the result for the owner; called without the lock held.
void KeyValueFile::Writer::Write(const std::string& path, const std::string& text, uint64_t number) {
    std::string failure;
    if (!ReplaceAtomically(path, text, failure) && failure.empty()) failure = "unknown error";
    std::lock_guard lock(mutex);
    hasResult = true;
    resultNumber = number;
    error = std::move(failure);
}

void KeyValueFile::Writer::Run(const std::string& path) {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return waiting || stopping; });
        if (!waiting) return;  // stopping, with everything written
        const std::string text = std::move(*waiting);
        const uint64_t number = waitingNumber;
        waiting.reset();
        writing = true;
        lock.unlock();
        Write(path, text, number);
        lock.lock();
        writing = false;
        changed.notify_all();
    }
}

KeyValueFile::KeyValueFile(std::string path)
    : _path(std::move(path)), _data(std::make_unique<Data>()), _writer(std::make_unique<Writer>()) {
    Load();
}

// Whatever was handed over is written before the writer ends.
KeyValueFile::~KeyValueFile() {
    if (!_writer->thread.joinable()) return;
    {
        std::lock_guard lock(_writer->mutex);
        _writer->stopping = true;
    }
    _writer->changed.notify_all();
    _writer->thread.join();
}

bool KeyValueFile::Load() {
    std::string text;
    if (!Exists(_path)) {
        // A kill between backing up and renaming cannot leave the file missing, but a lost file can be.
        if (ReadFile(_path + ".bak", text) && ParseObject(text, _data->values)) {
            _result = LoadResult::RecoveredFromBackup;
            MarkDirty();
            return true;
        }
        _result = LoadResult::Fresh;
        return true;
    }
    if (ReadFile(_path, text) && ParseObject(text, _data->values)) {
        _result = LoadResult::Loaded;
        // An earlier version kept its backup as a second name of the file itself.
        if (SameFile(_path, _path + ".bak")) WriteBackup(_path, text);
        return true;
    }
    SetAside(_path);
    if (ReadFile(_path + ".bak", text) && ParseObject(text, _data->values)) {
        _result = LoadResult::RecoveredFromBackup;
    } else {
        _data->values = nlohmann::json::object();
        _result = LoadResult::DamagedNoBackup;
    }
    MarkDirty();
    return false;
}

void KeyValueFile::MarkDirty() {
    ++_changes;
    if (!_dirty) _dirtySince = _lastTick;
    _dirty = true;
}

bool KeyValueFile::HasKey(const std::string& key) const {
    return _data->values.contains(key);
}
void KeyValueFile::DeleteKey(const std::string& key) {
    if (_data->values.erase(key) > 0) MarkDirty();
}
void KeyValueFile::DeleteAll() {
    _data->values = nlohmann::json::object();
    MarkDirty();
}

void KeyValueFile::SetInt(const std::string& key, int value) {
    if (Assign(_data->values, key, value)) MarkDirty();
}
void KeyValueFile::SetFloat(const std::string& key, float value) {
    if (Assign(_data->values, key, static_cast<double>(value))) MarkDirty();
}
void KeyValueFile::SetString(const std::string& key, const std::string& value) {
    if (Assign(_data->values, key, value)) MarkDirty();
}
void KeyValueFile::SetBool(const std::string& key, bool value) {
    if (Assign(_data->values, key, value)) MarkDirty();
}
void KeyValueFile::SetStringList(const std::string& key, const std::vector<std::string>& value) {
    if (Assign(_data->values, key, value)) MarkDirty();
}
void KeyValueFile::SetDateTime(const std::string& key, const DateTime& value) {
    if (Assign(_data->values, key, value.ToIso())) MarkDirty();
}

int KeyValueFile::GetInt(const std::string& key, int fallback) const {
    auto it = _data->values.find(key);
    if (it == _data->values.end() || !it->is_number_integer()) return fallback;
    const auto v = it->get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(v);
}
float KeyValueFile::GetFloat(const std::string& key, float fallback) const {
    auto it = _data->values.find(key);
    return (it == _data->values.end() || !it->is_number()) ? fallback : static_cast<float>(it->get<double>());
}
std::string KeyValueFile::GetString(const std::string& key, const std::string& fallback) const {
    auto it = _data->values.find(key);
    return (it == _data->values.end() || !it->is_string()) ? fallback : it->get<std::string>();
}
bool KeyValueFile::GetBool(const std::string& key, bool fallback) const {
    auto it = _data->values.find(key);
    return (it == _data->values.end() || !it->is_boolean()) ? fallback : it->get<bool>();
}
std::vector<std::string> KeyValueFile::GetStringList(const std::string& key,
                                                     const std::vector<std::string>& fallback) const {
    auto it = _data->values.find(key);
    if (it == _data->values.end() || !it->is_array()) return fallback;
    std::vector<std::string> out;
    for (const auto& v : *it) {
        if (!v.is_string()) return fallback;
        out.push_back(v.get<std::string>());
    }
    return out;
}
DateTime KeyValueFile::GetDateTime(const std::string& key, const DateTime& fallback) const {
    auto it = _data->values.find(key);
    DateTime out;
    if (it == _data->values.end() || !it->is_string() || !DateTime::FromIso(it->get<std::string>(), out))
        return fallback;
    return out;
}

void KeyValueFile::Save() {
    Collect();
    if (!_dirty) return;
    std::string text = _data->values.dump(2) + "\n";
    const uint64_t number = ++_handedOver;
    _handedChanges = _changes;
    bool started = true;
    {
        std::lock_guard lock(_writer->mutex);
        if (!_writer->thread.joinable()) {
            try {
                _writer->thread = std::thread([this] { _writer->Run(_path); });
            } catch (const std::system_error&) {
                started = false;
            }
        }
        // An older copy still waiting is dropped: this one holds it all.
        if (started) {
            _writer->waiting = std::move(text);
            _writer->waitingNumber = number;
        }
    }
    _dirty = false;
    if (started) {
        _writer->changed.notify_all();
    } else {
        _writer->Write(_path, text, number);  // no thread to be had: written here, as before there was one
    }
}

void KeyValueFile::Collect() {
    std::string error;
    {
        std::lock_guard lock(_writer->mutex);
        if (!_writer->hasResult) return;
        _writer->hasResult = false;
        // A newer copy on its way will tell its own result.
        if (_writer->resultNumber != _handedOver) return;
        error = std::move(_writer->error);
    }
    if (error.empty()) return;
    Log::Error("Could not write " + _path + ": " + error);
    // Told for every change that could not be written, not again for each retry of the same values.
    if (_handedChanges > _reportedChanges) {
        _reportedChanges = _handedChanges;
        if (_onFailure) _onFailure(error);
    }
    // What failed is still only in memory: try again at the next save, not every frame.
    _dirty = true;
    _dirtySince = _lastTick;
}

bool KeyValueFile::Flush() {
    Save();
    {
        std::unique_lock lock(_writer->mutex);
        _writer->changed.wait(lock, [this] { return _writer->Idle(); });
    }
    Collect();
    return !_dirty;
}

void KeyValueFile::Tick(double now, double maxDelay) {
    _lastTick = now;
    Collect();
    if (_dirty && _dirtySince < 0) _dirtySince = now;
    if (_dirty && now - _dirtySince >= maxDelay) Save();
}

}  // namespace Tavirone::Engine
