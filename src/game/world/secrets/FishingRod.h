#pragma once

#include "game/items/Item.h"

namespace tolvenar {

class Animator;
class Fish;

/// Stays by its hole, and plants whoever takes it there. A use while the fish bites reels up the fish key.
class FishingRod : public Item {
public:
    Ref<Item> fishKey; // inactive until the catch
    Ref<Fish> f;
    Ref<SceneObject> hook;
    Ref<SceneObject> bixelPos, camPos; // the angler's place and view
    Ref<Animator> anim;
    bool skrtedOnEm = false; // the fish has been caught
    bool reeling = false;

    static void DeclareCalls(Calls<FishingRod>& calls);

    void UseItem(Vec3) override;
    void SetPosition() override;
    void Drop() override;
    bool CanBeTakenBy(const Bixel& bixel) const override { return !skrtedOnEm && Item::CanBeTakenBy(bixel); }
    void ConnectedPlayerLoaded(Player joiner) override;

private:
    Routine WatchTheWater();
    void Catch();
    Routine ReelUp(Vec3 from);
    Routine Miss();
    /// To a machine whose strike came after this one had taken the rod over: it caught the fish on its own alone.
    void SayNotCaught();
    /// The owner's answer to that: the fish is back in the water, and the key hidden.
    void ThrowBack();

    RoutineHandle glide, reel;
    Vec3 hookAtRest;
    std::optional<Vec3> origCamSpot; // while the local player's camera is away
};

/// Roams beside where it starts, and now and then bites for a moment. Its owner's machine moves it.
class Fish : public Component {
public:
    Ref<FishingRod> f;
    float moveRange = 7; // the side of its square, towards +x and +z
    bool onHook = false;

    static void DeclareCalls(Calls<Fish>& calls);

    /// It has been caught.
    void Hook();
    /// Where it was caught, it was not: it swims on from the hook.
    void Unhook();

    void OnStart() override;
    void OnFrame() override;

private:
    void Roam();
    void Arrive();
    void SetOnHook(bool state);

    Ref<NetworkView> netView;
    Vec3 startPos, movePos;
    float unhookTimer = 0;
    bool goingToHook = false;
};

} // namespace tolvenar
