#pragma once

namespace tolvenar {

/// The stored keys of the control settings.
struct PlayerPrefManager {
    static constexpr const char* JOYSTICKSENSITIVITY = "ControllerSensitivity";
    static constexpr const char* JOYSTICKINVERT = "ControllerInvert";
    static constexpr const char* TOUCHINVERT = "TouchInvert";
};

} // namespace tolvenar
