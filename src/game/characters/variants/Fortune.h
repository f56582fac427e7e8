#pragma once

#include "game/characters/bixel/Bixel.h"

namespace tolvenar {

/// A fortune cookie without any attack of his own: he fights with what he finds.
class Fortune : public Bixel {
public:
    void AttackOne(Vec3) override {}
    void ShiftMove(Vec3) override {}

private:
    bool TryLeft() override;
    bool TryRight() override { return !inVehicle && Bixel::TryRight(); }
    bool TryShift() override { return !inVehicle && Bixel::TryShift(); }
    void UseShift() override { SetCooldown(SHIFT); }
};

} // namespace tolvenar
