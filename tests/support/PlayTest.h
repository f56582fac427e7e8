#pragma once

#include "game/characters/bixel/Bixel.h"
#include "game/santa/Santa.h"
#include "support/MatchTest.h"

namespace tolvenar {

/// A match, and a player who can aim and walk with the mouse and the keyboard.
class PlayTest : public MatchTest {
protected:
    /// In the arena, facing +z from the origin, with `enemies` halted bots far ahead. Against Santa, he is bot 0.
    Bixel& PlayBixel(int variant = 0, ModeId mode = ModeId::FreeForAll, int enemies = 1);
    Santa& PlaySanta(int variant = 0, int enemies = 1);

    /// Where the player's look turns about.
    static Vec3 Eye();
    /// Puts a character's feet on `spot`.
    static void Stand(Character& character, Vec3 spot);
    /// Moves the mouse until the crosshair rests on the point.
    void AimAt(Vec3 point);
    /// One flick of the mouse towards the point, as a hand gives many a second; it takes a few frames to settle.
    /// Returns the angle that was left to turn, in degrees.
    float FlickTowards(Vec3 point);
    /// Turns to the point and walks there in a straight line. False when it is not reached in time.
    bool WalkTo(Vec3 point, float within = 2, float limit = 10);
    /// Walks the way that a bot would take there, jumping where it leaps. Call it each few frames, holding W.
    /// False when there is no way.
    bool StepTowards(Vec3 point);

private:
    void SetTheStage();
    /// Of the mouse's travel, measured once.
    float DegreesPerPixel();

    float degreesPerPixel = 0;
};

} // namespace tolvenar
