#pragma once

#include "content/maps/MapCatalogue.h"

#include <gtest/gtest.h>

namespace tolvenar {

/// Runs a fixture's test once for each map id, with a mode for two Bixel teams that brings the map's objectives out.
template <class Fixture>
class OnEachMap : public Fixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        const MapId id{GetParam()};
        for (const MapEntry& map : MapCatalogue())
            if (map.id == id) scene = map.scene;
        if (scene.empty()) GTEST_SKIP() << "the catalogue has no such map";
        if (id == MapId::CCTF) mode = ModeId::CaptureTheFlag;
        if (id == MapId::EasterLand) mode = ModeId::BixelEggHunt;
    }

    std::string scene;
    ModeId mode = ModeId::BixelBattle;
};

} // namespace tolvenar
