#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// The player's ears. Of those that are live, the one enabled last hears; with none, the camera does.
class AudioListener : public Component {
public:
    /// The master volume, from 0 to 1.
    static inline float volume = 1;

    static Ref<AudioListener> Current();

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline List<AudioListener*> listening;
};

} // namespace tolvenar
