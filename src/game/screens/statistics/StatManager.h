#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class Text;

/// The page of lifetime statistics, read from the preferences each time it opens.
class StatManager : public Component {
public:
    Ref<Text> classicBixelWin, classicBixelLosses, classicSantaKOs, classicBixelsDeaths;
    Ref<Text> classicSantaWins, classicSantaLosses, classicBixelKOs, bixelsEaten;
    Ref<Text> bixelBattleWins, bixelBattlesLosses, bixelsBattleKOs, KDR;
    Ref<Text> stars;
    Ref<Text> ffaWins, ffaKills, ffaKDR;
    List<Ref<SceneObject>> screens;

    void UpdateStats() const;
    /// Shows that sub-page alone.
    void ChangeScreen(int id) const;

    void OnEnable() override { UpdateStats(); }
};

} // namespace tolvenar
