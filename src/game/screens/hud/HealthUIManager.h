#pragma once

#include "game/world/pools/ObjectPool.h"

namespace tolvenar {

class Image;
class Text;

/// The parts of a health bar on the HUD.
class HealthUI : public Component {
public:
    Ref<Image> healthbar;
    Ref<Text> nameText, healthText;
};

/// Lends health bars, as children of its own object.
class HealthUIManager : public Component {
public:
    static inline Ref<HealthUIManager> instance;

    ObjectPool myHealthUIs;

    /// The borrower switches it on.
    SceneObject& GetUIObject() {
        SceneObject& bar = myHealthUIs.GetPooledObject();
        bar.SetParentKeepingLocal(object);
        return bar;
    }
    void AddBackToPool(SceneObject& toPool) { myHealthUIs.AddToPool(toPool); }

    void OnCreate() override {
        if (!instance) instance = this;
    }
};

} // namespace tolvenar
