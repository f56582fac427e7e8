#pragma once

#include "game/match/input/Controls.h"

namespace tolvenar {

/// Holds the one `Controls`, reads the on-screen Pause and Tab buttons, and lifts a freeze as soon as neither the
/// pause panel nor the chat field is up.
class InputManager : public Component {
public:
    static constexpr bool stepsFirst = true;
    static inline Ref<InputManager> instance;

    Ref<Controls> myInput;
    bool pause = false, tabDown = false, tabUp = false;

    void GetControls();

    void OnCreate() override;
    void OnFrame() override { GetControls(); }
};

} // namespace tolvenar
