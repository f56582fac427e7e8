#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace tolvenar {

class Button;
class CharacterSelectScreen;
class Image;
class Text;
class UiRect;

/// One button of the strip of skins.
class SkinButton : public Component {
public:
    Ref<UiRect> myRect;
    Ref<Button> button;
    Ref<Image> image;
    /// That of the side whose skins the strip offers.
    Ref<CharacterSelectScreen> myScreen;

    void Initialize(int skinId, Picture sprite);
};

/// The strip of buttons for the picked character's skins. The one that is worn cannot be pressed.
class CharacterSkinIcons : public Component {
public:
    /// By skin number.
    struct Icons {
        List<Picture> icons;
        List<std::string> skinNames;
    };

    /// By variant. They are asked for one at a time, as knowing a character's skins takes building it.
    std::function<Icons(int variant)> bixelSkins, santaSkins;
    Ref<Text> skinName;
    Ref<UiRect> content;
    /// Carries a `SkinButton`.
    Template skinChangeButton;

    /// A number that is no skin counts as 0.
    void UpdateDisplay(int bixelId, int skinId);
    void UpdateSantaDisplay(int santaId, int skinId);

private:
    void LayOut(const Icons& skins, int worn, Ref<CharacterSelectScreen> screen);

    List<Ref<SkinButton>> skinButtons;
};

} // namespace tolvenar
