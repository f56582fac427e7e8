#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tolvenar {

class Image;
class Text;

/// The HUD's row of running buffs, in the order in which they began.
class BuffIcons : public Component {
public:
    enum class BUFFICONS { iceShield, fire, trampoline, slide, goldBoots, starPower, water };

    /// The buff's owner writes the times, and the fill and text of the slot, each frame.
    struct BuffIcon {
        std::string name;
        Picture mainSprite;
        Ref<Image> curImage;
        Ref<Text> curText;
        float curTime = 0, duration = 0; // seconds
    };

    List<BuffIcon> buffIcons;                  // by kind
    List<Ref<Image>> images, backgroundImages; // the slots, from the left
    List<Ref<Text>> texts;
    List<BUFFICONS> activeBuffs;

    BuffIcon& Icon(BUFFICONS kind) { return buffIcons[static_cast<int>(kind)]; }
    /// Shows the kind, or restarts its time when it is shown already.
    void ActivateBuff(BUFFICONS kind);
    void DeactivateBuff(BUFFICONS kind);
    /// Shows the seconds left of a buff that is in the row.
    void ShowTime(BUFFICONS kind, float left, float duration);
    /// Empties the row, for a new match.
    void Clear();
    void ReSortIcons();

    void OnStart() override { ReSortIcons(); }
};

} // namespace tolvenar
