#pragma once

#include "engine/math/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tolvenar {

template <class T>
class ComponentPool;
class Image;
class Text;
class UiRect;

/// A banner for an objective event: it slides in, holds, slides out and returns to its pool.
class OnScreenNotification : public Component {
public:
    Ref<Image> icon;
    Ref<Text> text;

    /// The banner keeps its own background whatever `background` is.
    void Activate(ComponentPool<OnScreenNotification>& pool, Picture picture, Color background, Color foreground,
                  std::string message);
    Ref<UiRect> MyRectum() const;

private:
    Routine Animate();

    ComponentPool<OnScreenNotification>* myPool = nullptr;
};

} // namespace tolvenar
