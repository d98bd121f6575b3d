/*
 * Implements the engine's services with Qt, next to recording versions that note requests instead
 * of carrying them out. FileResources turns relative paths into files under its root; both sound
 * classes ask it whether an effect exists, so it must outlive them. QtSound makes its effects on
 * first use and keeps them for the next, while the recorders gather names or links until a Take
 * call empties them.
 */
#include "platform/qt_services.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace Tavirone::Platform {

namespace {
// Two dots are refused wherever they stand, so a name like "a..b" is turned down as well.
bool SafePath(const std::string& path) {
    // Resource paths come from our own data, but a stored design id once reached one: no way out of the folder.
    return path.find("..") == std::string::npos && (path.empty() || path[0] != '/');
}
}  // namespace

bool FileResources::Exists(const std::string& path) const {
    return SafePath(path) && QFileInfo::exists(_root + "/" + QString::fromStdString(path));
}

// On failure `out` keeps what it held before.
bool FileResources::ReadText(const std::string& path, std::string& out) const {
    if (!SafePath(path)) return false;
    QFile f(_root + "/" + QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return false;
    out = f.readAll().toStdString();
    return true;
}

// The first listing of a folder is kept as long as this object lives, so files added later do not
// appear. The cache has no lock, so List must not be called from several threads at once;
// ImageFile does not touch it and can be used by the drawing threads.
std::vector<std::string> FileResources::List(const std::string& folder) const {
    if (!SafePath(folder)) return {};
    auto cached = _listCache.find(folder);
    if (cached != _listCache.end()) return cached->second;
    std::vector<std::string> names;
    QDir dir(_root + "/" + QString::fromStdString(folder));
    // Only the last extension is cut, so "a.b.png" is listed as "a.b".
    for (const auto& info : dir.entryInfoList(QDir::Files, QDir::Name))
        names.push_back(info.completeBaseName().toStdString());
    _listCache[folder] = names;
    return names;
}

std::string FileResources::FileUrl(const std::string& path) const {
    return QUrl::fromLocalFile(QFileInfo(_root + "/" + QString::fromStdString(path)).absoluteFilePath())
        .toString()
        .toStdString();
}

QString FileResources::ImageFile(const QString& path) const {
    if (!SafePath(path.toStdString())) return {};
    // The order is the preference: where both files exist, the vector file is taken.
    for (const char* ext : {".svg", ".png"}) {
        QString file = _root + "/" + path + ext;
        if (QFileInfo::exists(file)) return file;
    }
    return {};
}

QtSound::~QtSound() {
    for (auto& [_, e] : _effects)
        delete e;
}

// A missing effect is not remembered, so it is looked for on disk again at the next call.
QSoundEffect* QtSound::Effect(const std::string& name) {
    auto it = _effects.find(name);
    if (it != _effects.end()) return it->second;
    if (!Has(name)) return nullptr;
    auto* e = new QSoundEffect();
    e->setSource(QUrl::fromLocalFile(_resources.Root() + "/Sound/" + QString::fromStdString(name) + ".wav"));
    // SetVolume reaches only effects already made; one made later takes the stored volume here.
    e->setVolume(_volume);
    _effects[name] = e;
    return e;
}

bool QtSound::Play(const std::string& name) {
    QSoundEffect* e = Effect(name);
    if (!e) return false;
    e->play();
    return true;
}

void QtSound::StopAll() {
    for (auto& [_, e] : _effects)
        e->stop();
}

void QtSound::SetVolume(float volume) {
    _volume = volume;
    for (auto& [_, e] : _effects)
        e->setVolume(volume);
}

bool QtSound::Has(const std::string& name) const {
    return _resources.Exists("Sound/" + name + ".wav");
}

// Answers as QtSound does for a missing file, and records nothing for it.
bool RecordingSound::Play(const std::string& name) {
    if (!Has(name)) return false;
    _played.push_back(name);
    return true;
}
bool RecordingSound::Has(const std::string& name) const {
    return _resources.Exists("Sound/" + name + ".wav");
}
// Leaves the list empty, so the next call returns only what was played after this one.
std::vector<std::string> RecordingSound::TakePlayed() {
    return std::exchange(_played, {});
}

void DesktopLinks::Open(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}
std::vector<std::string> RecordingLinks::TakeOpened() {
    return std::exchange(_opened, {});
}

Engine::DateTime SystemDate::Now() const {
    // The clock is read once, so that date and time belong together even at midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

}  // namespace Tavirone::Platform
