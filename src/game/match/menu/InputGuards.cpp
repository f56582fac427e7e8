/*
 * Rewrites what was typed into a field as a whole number within limits, or as a fallback when it
 * doesn't parse.
 */
#include "game/match/menu/InputGuards.h"

#include "engine/ui/InputField.h"

#include <algorithm>

namespace tolvenar {

void ClampPositive::OnChanged(std::string_view typed) const {
    constexpr int highest = 1000, fallback = 10;
    const auto value = ParseInteger(typed);
    if (!value) Log::Info("INVALID INPUT SIR");
    // Text that doesn't parse becomes 10, and 5000 becomes 1000.
    myField->SetText(std::to_string(std::clamp(value.value_or(fallback), 0, highest)));
}

void ClampValue::Clamp(std::string_view typed) const {
    const auto value = ParseInteger(typed);
    inputField->SetText(std::to_string(value ? std::clamp(*value, minValue, maxValue) : defaultValue));
}

} // namespace tolvenar
