#pragma once

#include "engine/math/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tolvenar {

class Image;
class Text;

/// One row of the scoreboard.
class StatsMenuPlayerSlot : public Component {
public:
    Ref<Image> background, characterIcon;
    Ref<Text> name;
    List<Ref<Text>> infoSlots; // score, knock-outs, deaths

    void SetName(std::string value);
    void SetSlot(int id, std::string value);
    void SetIcon(Picture sprite);
    /// The row keeps its own opacity.
    void SetColor(Color color);
    void Reset();

    void OnCreate() override;

private:
    Color defaultColor;
};

/// The scoreboard of the running match.
class StatsMenu : public Component {
public:
    Ref<Text> title, gameMode;
    List<Ref<StatsMenuPlayerSlot>> playerSlots;

    /// Names the map and lets the running mode fill the rows.
    void UpdateMenu();
};

} // namespace tolvenar
