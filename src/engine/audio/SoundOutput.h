#pragma once

namespace tolvenar {

enum class SoundOutput {
    None,
    Device,   ///< the system's own; silence when it has none
    Loopback, ///< mixed only on request, by `Mixer::Record`
};

} // namespace tolvenar
