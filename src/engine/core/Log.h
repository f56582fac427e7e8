#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace tolvenar {

/// The class's name as the source spells it.
std::string TypeName(const std::type_info& type);

namespace Log {

enum class Level { Info, Warning, Error };

/// Information shows only when verbose; warnings and errors always do.
void SetVerbose(bool verbose);
void Write(Level level, std::string_view line);
/// Errors since the program started. Tests and benchmarks fail on any.
int ErrorCount();
/// Also hands every line, shown or not, to `listener`; an empty one stops that.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Info, fmt::vformat(text, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Warning, fmt::vformat(text, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> text, Args&&... args) {
    Write(Level::Error, fmt::vformat(text, fmt::make_format_args(args...)));
}

} // namespace Log
} // namespace tolvenar
