/*
 * Sends each log line to standard error through one shared spdlog logger, counts the errors, and
 * then hands the line to a listener if one is set. The level that `SetVerbose` picks filters the
 * console alone, so neither the count nor the listener depends on it.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <cstdlib>
#include <memory>

namespace tolvenar {
namespace {

std::atomic<int> errorCount;
std::function<void(Log::Level, std::string_view)> lineListener;

// Built on the first call, so a line logged while another file's statics are initialised still
// finds a ready logger.
spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%^%l%$: %v");
        logger.set_level(spdlog::level::warn);
        return logger;
    }();
    return console;
}

} // namespace

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `free` as the deleter. It gives null
    // on failure, and the raw name then stands in.
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                            &std::free);
    std::string name = plain ? plain.get() : type.name();
    constexpr std::string_view prefix = "tolvenar::";
    // Erases every occurrence, so template arguments lose the prefix too:
    // `tolvenar::Ref<tolvenar::Rng>` becomes `Ref<Rng>`.
    for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix)) name.erase(at, prefix.size());
    return name;
}

void Log::SetVerbose(bool verbose) { Console().set_level(verbose ? spdlog::level::info : spdlog::level::warn); }

void Log::Write(Level level, std::string_view line) {
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    if (level == Level::Error) ++errorCount;
    Console().log(levels[static_cast<int>(level)], line);
    if (lineListener) lineListener(level, line);
}

int Log::ErrorCount() { return errorCount; }

void Log::SetListener(std::function<void(Level, std::string_view)> listener) { lineListener = std::move(listener); }

} // namespace tolvenar
