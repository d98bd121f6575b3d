#pragma once
// The diagnostic log. Lines go to a sink that the platform sets (standard error by default); the adverts
// controller switches the log off for a normal run.

#include <functional>
#include <string>
#include <string_view>

namespace Tavirone::Engine {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static void SetSink(Sink sink);
};

}  // namespace Tavirone::Engine
