#pragma once

#include "engine/input/InputActions.h"

#include <optional>

/// The file in which the mapping layer keeps the player's bindings and sensitivities.
namespace tolvenar::InputStore {

/// Nothing when there is no file, or a damaged one (which is set aside).
std::optional<InputSettings> Read();
void Write(const InputSettings& settings);

} // namespace tolvenar::InputStore
