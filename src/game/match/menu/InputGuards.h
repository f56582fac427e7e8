#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class InputField;

/// Keeps a field's text a whole number from 0 to 1000.
class ClampPositive : public Component {
public:
    Ref<InputField> myField;

    void OnChanged(std::string_view typed) const;
};

/// Keeps a field's text a whole number within its limits.
class ClampValue : public Component {
public:
    Ref<InputField> inputField;
    int minValue = 1, maxValue = 99, defaultValue = 30;

    void Clamp(std::string_view typed) const;
};

} // namespace tolvenar
