#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class Dropdown;
class Map;

/// Names the map of a scene that no lobby has chosen.
class SetMapDynamic : public Component {
public:
    Ref<Map> map;

    void OnCreate() override;
};

/// Puts its own canvas over or under the others.
class SetRenderOrder : public Component {
public:
    int order = 0;

    void OnStart() override;
};

/// Lets a button choose a dropdown's entry.
class SetInputFieldValue : public Component {
public:
    Ref<Dropdown> myField;

    void Set(int value) const;
};

/// Throws the loose bodies round it outwards whenever it is enabled.
class PlayExplosionForce : public Component {
public:
    float explosionForce = 40, radius = 10;

    void OnEnable() override;
};

/// Blackens the pointer while it is over a control.
class ChangeMouse : public Component {
public:
    static void MouseEnter();
    static void MouseExit();
};

} // namespace tolvenar
