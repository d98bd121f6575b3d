#pragma once
// What the engine asks of the platform. Each service is a small interface; the Qt platform implements them for
// the app and the harness, and the engine's own tests use plain stand-ins.

#include <cstdint>
#include <string>
#include <vector>

namespace Tavirone::Engine {

// A local calendar date and time, to the second.
struct DateTime {
    int Year = 2009, Month = 12, Day = 1, Hour = 0, Minute = 0, Second = 0;

    // Days since 1 January 1970, for comparing dates.
    int64_t DayNumber() const;
    bool SameOrLaterDayThan(const DateTime& other) const { return DayNumber() >= other.DayNumber(); }
    std::string ToIso() const;  // 2009-12-01T00:00:00
    static bool FromIso(const std::string& text, DateTime& out);
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

class ISound {
  public:
    virtual ~ISound() = default;
    // Plays the named effect once, over whatever plays already. Answers false when no such effect exists.
    virtual bool Play(const std::string& name) = 0;
    virtual void StopAll() = 0;
    virtual void SetVolume(float volume) = 0;  // 0 to 1
    virtual bool Has(const std::string& name) const = 0;
};

class ILinks {
  public:
    virtual ~ILinks() = default;
    virtual void Open(const std::string& url) = 0;
};

class IDate {
  public:
    virtual ~IDate() = default;
    virtual DateTime Now() const = 0;
};

// Read-only data that ships with the app: terms, layouts, card images, sounds. Paths are relative to the data
// folder and use '/'.
class IResources {
  public:
    virtual ~IResources() = default;
    virtual bool Exists(const std::string& path) const = 0;
    virtual bool ReadText(const std::string& path, std::string& out) const = 0;
    // The names (without folder and extension) of the files directly in a folder, sorted.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
    // An absolute file:// address of a data file, for pages opened in the browser.
    virtual std::string FileUrl(const std::string& path) const = 0;
};

}  // namespace Tavirone::Engine
