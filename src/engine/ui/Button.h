#pragma once

#include "engine/ui/Selectable.h"

namespace tolvenar {

class Image;
class Text;

/// A control that is clicked.
class Button : public Selectable {
public:
    UiEvent<> onClick;
    Ref<Image> image; // its face
    Ref<Text> label;

    void Submit() override {
        onUsed.Invoke();
        onClick.Invoke();
    }
};

} // namespace tolvenar
