#pragma once

#include "engine/input/Binding.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvenar {

/// Listens to one device for the next input and binds it to an action. Mouse movement is never captured.
/// Several mappers can listen at once; the first input ends them all.
class InputMapper {
public:
    enum class Answer : std::uint8_t { Replace, Cancel };

    /// The captured input is already bound elsewhere in the same map.
    struct Conflict {
        Binding incoming;
        bool isProtected = false;
    };

    float timeout = 5; // seconds of real time, so that it also runs out while paused
    /// Refuses a key that is pressed while Shift, Control or Alt is held. Those keys alone can be bound.
    bool refuseModifiedKeys = false;

    std::function<void(const Binding&)> onInputMapped;
    /// Without one, unprotected bindings are replaced.
    std::function<Answer(const Conflict&)> onConflictFound;
    /// The capture timed out or a conflict cancelled it.
    std::function<void()> onGaveUp;

    InputMapper() = default;
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;
    ~InputMapper();

    /// The input will replace `InputActions::Find(device, action, range)`, or be added when there is none.
    void Start(Device device, std::string action, AxisRange range);
    void Stop();
    [[nodiscard]] bool Listening() const;

    /// While true, actions read as idle, and menus should not react to keys or the gamepad.
    static bool AnyListening();
    /// Called by `Input`.
    static void UpdateAll();

private:
    void Update();
    [[nodiscard]] std::optional<Binding> Poll();
    [[nodiscard]] std::optional<Binding> PollAxis(InputElement axis, float value) const;
    [[nodiscard]] Binding BindingTo(InputElement element) const;
    [[nodiscard]] bool MayBind(const Binding& incoming) const;

    Device device = Device::None;
    std::string action;
    AxisRange range = AxisRange::Positive;
    float waited = 0;
    std::vector<GamepadAxis> tiltedAxes; ///< must come back to rest before they count
};

} // namespace tolvenar
