#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class Image;

/// The first scene's one behaviour: loads the menu scene behind a bar.
class SceneLoader : public Component {
public:
    Ref<Image> pic;

    void OnStart() override;

private:
    Routine LoadSceneWithScreen(std::string sceneName);
};

} // namespace tolvenar
