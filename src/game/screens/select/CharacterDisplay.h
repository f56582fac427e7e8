#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class BixelSelector;
class CharacterSkinDisplay;
class CharacterSkinIcons;
class SantaSelector;

/// Keeps the menus' models and the strip of skins in line with the player's picks.
class CharacterDisplay : public Component {
public:
    /// One set of models, by variant. Either list may be empty.
    struct Display {
        List<Ref<CharacterSkinDisplay>> bixels;
        List<Ref<SceneObject>> santas;
        int curBixel = 0, curSanta = 0;

        void UpdateDisplay(int bixel, int bixelSkin);
    };

    List<Display> displays;
    Ref<CharacterSkinIcons> skinIcons;
    /// The preview's name and portrait, which follow every pick however it was made.
    Ref<BixelSelector> bixelHeading;
    Ref<SantaSelector> santaHeading;

    /// Where a variant's skin number is stored.
    static std::string BixelSkinKey(int variant) { return fmt::format("BixelSkin{}", variant); }
    static std::string SantaSkinKey(int variant) { return fmt::format("SantaSkin{}", variant); }

    /// Both refresh all models; they differ in whose skins the strip offers.
    void UpdateDisplay();
    void UpdateSantaDisplay();

private:
    void UpdateModels();
};

} // namespace tolvenar
