#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace tolvenar {

/// Creates the managers object the first time the menu scene loads.
class ManagerActivator : public Component {
public:
    Template managers;

    void OnCreate() override;
};

/// Lets its object live through every scene load.
class KeepAcrossScenes : public Component {
public:
    void OnCreate() override { object.KeepAcrossScenes(); }
};

} // namespace tolvenar
