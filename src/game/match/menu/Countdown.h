#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class Text;

/// The menus' own countdown line, which leaving a lobby stops. The lobbies count down by themselves.
class Countdown : public Component {
public:
    static inline Ref<Countdown> instance;

    Ref<Text> text;
    bool go = false;
    bool lockCountdown = false;

    void StopCountdown();

    void OnCreate() override;
};

} // namespace tolvenar
