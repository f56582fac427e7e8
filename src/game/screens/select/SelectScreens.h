#pragma once

#include "engine/math/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <array>

namespace tolvenar {

class Button;
class Image;
class Text;

/// An overlay with a button for each variant of one side, and what there is to know of one of them. The pick itself is
/// the match manager's. What is named after Bixels here serves the Santas too.
class CharacterSelectScreen : public Component {
public:
    /// The shift move, the left attack and the right attack, in that order.
    template <class T>
    using ByAbility = std::array<T, 3>;

    struct BixelInfo {
        std::string name;
        ByAbility<Picture> myImages;
        /// The ability's name on the first line, then what it does.
        ByAbility<std::string> myInfo;
        Color myColor;
        std::string quote;
    };
    struct AbilityWidgets {
        Ref<Image> image;
        Ref<Text> title, info;
    };

    /// Mirrors of the pick, anywhere in the menus.
    List<Ref<Image>> selectedPics;
    List<Ref<Text>> selectedTexts;
    /// By variant.
    List<Ref<Button>> buttons;
    List<BixelInfo> infos;

    Ref<Text> name, quote; // only the Bixels are quoted
    ByAbility<AbilityWidgets> abilities;

    /// Picks the variant, and closes the overlay.
    virtual void ChangeBixel(int id) = 0;
    /// Stores the skin for the picked variant.
    virtual void ChangeSkin(int id) = 0;
    virtual void SetPics() = 0;
    void ChangeToSelected() { ChangeBixel(Picked()); }
    /// Makes every button but the picked one's pressable.
    void EnableButtons();
    /// Goes back from the hovered variant's information to the picked one's.
    void DisableBixelInfo() { EnableBixelInfo(Picked()); }
    void EnableBixelInfo(int variant);

    void OnEnable() override;

protected:
    virtual int Picked() const = 0;
    void Mirror(const Picture& icon, const std::string& pickedName) const;
};

class BixelSelectScreen : public CharacterSelectScreen {
public:
    /// A player who is waiting to respawn comes back at once.
    void ChangeBixel(int id) override;
    void ChangeSkin(int id) override;
    void SetPics() override;

private:
    int Picked() const override;
};

class SantaSelectScreen : public CharacterSelectScreen {
public:
    void ChangeBixel(int id) override;
    void ChangeSkin(int id) override;
    void SetPics() override;

private:
    int Picked() const override;
};

/// Takes the Bixel select screen with it when its own object goes.
class OnDisableBixelSelector : public Component {
public:
    void OnDisable() override;
};

} // namespace tolvenar
