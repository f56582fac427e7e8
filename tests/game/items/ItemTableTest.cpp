/*
 * Runs one scenario for each row of a table of items, on two machines at once: the guest fetches
 * an item, uses it on the host, drops it, fetches another and dies holding it. After each step
 * both machines must agree on who holds the item and whether it has ended. Code inside On runs on
 * the guest, where Me() is the guest's own character; outside it, Me() is the host. What crosses
 * between them is therefore a plain value such as a view id or a position.
 */
#include "content/items/places/ItemPlaces.h"
#include "content/match/SpawnLists.h"
#include "game/items/PowerUpItem.h"
#include "support/OnlineTest.h"

namespace tolvenar {
namespace {

/// One way of using an item on an enemy who stands `distance` away, and what comes of it.
struct Use {
    // Kept as a pointer, because the test also tells an item apart by its address, as it does for
    // the star.
    const Template* item;
    float distance;
    int presses;
    float held; // seconds, each press
    int leastDamage, mostDamage;
    bool spent; // the hands are empty afterwards
    bool endsOnDrop = false;
};

void PrintTo(const Use& use, std::ostream* out) { *out << use.item->Name(); }

constexpr float tap = 0.02f;
// The laser gun's row reads: from 18 units, one press held for half a second costs the target 6 to
// 10 health, leaves the gun in hand, and the gun ends when dropped. Equal bounds ask for an exact
// total.
const Use uses[] = {
    {&items::laserGun, 18, 1, 0.5f, 6, 10, false, true},
    {&items::grenadeLauncher, 42, 3, tap, 8, 20, true, true},
    {&items::shotGun2, 22, 2, tap, 4, 20, true, true},
    {&items::bixelGun, 20, 3, tap, 6, 6, false, true},
    {&items::bixelRocket, 25, 1, tap, 12, 15, true, true},
    {&items::bixelBomb, 36, 1, tap, 15, 15, true},
    {&items::flameGun, 12, 2, tap, 4, 4, false, true},
    {&items::sword, 5, 2, tap, 10, 10, false, true},
    {&items::fireSword, 5, 2, tap, 12, 12, false, true},
    {&items::ghostSword, 5, 2, tap, 12, 12, false},
    {&items::bow, 20, 2, 1.2f, 16, 16, false},
    {&items::fireBow, 20, 1, 1.2f, 8, 8, false},
    {&items::slingshot, 20, 2, 1.2f, 12, 12, false},
    {&items::staff, 20, 1, tap, 1, 1, false},
    {&items::fireStaff, 20, 1, 2.2f, 9, 9, false},
    {&items::fireFlower, 20, 2, tap, 6, 6, false},
    {&items::speaker, 20, 1, tap, 3, 6, false},
    {&items::shotgun, 20, 2, tap, 18, 18, true, true},
    {&items::flameThrower, 15, 1, 0.9f, 6, 8, false},
    {&items::grenade, 36, 2, tap, 12, 12, true},
    {&items::smokeGrenade, 30, 2, tap, 0, 0, true},
    {&items::snowball, 15, 1, tap, 4, 4, true},
    {&items::snowballPile, 15, 1, tap, 4, 4, true},
    {&items::candyCaneSpear, 15, 1, tap, 5, 5, true},
    {&items::spinner, 15, 2, tap, 10, 10, false},
    {&items::star, 20, 2, tap, 12, 12, false, true},
    {&items::hockeyStick, 5, 2, tap, 10, 10, false},
    {&items::lightSword, 5, 2, tap, 14, 14, false},
    {&items::drumSticks, 4, 2, tap, 6, 6, false},
    {&items::paddle, 10, 2, tap, 8, 8, false},
    {&items::jackInTheBox, 8, 5, tap, 12, 20, true},
    {&items::jetpack, 20, 1, 0.5f, 0, 0, false},
    {&items::hangGlider, 20, 1, tap, 0, 0, false},
    {&items::portalGun, 20, 2, tap, 0, 0, true},
    {&items::lightBulb, 20, 2, tap, 0, 0, false},
    {&items::gloves, 20, 1, tap, 0, 0, false},
};

/// The guest handles the items, so that each must first pass from the room to it. The host is the target.
class EveryItem : public OnlineTest, public testing::WithParamInterface<Use> {
protected:
    static constexpr int guest = 1;
    static constexpr Vec3 firstSpot{0, 0, 10}, spareSpot{-40, 0, 10}, lastSpot{-40, 0, 40};

    static Bixel& Me() { return *Human().As<Bixel>(); }
    static bool IsPowerUp() { return static_cast<bool>(GetParam().item->Read<PowerUpItem>()); }

    /// Returns the view id of what the guest then holds.
    int Fetch(Vec3 spot) {
        // Power-ups are handed over directly and the rest are picked up with a key. The id is
        // returned because a pointer from one machine means nothing on the other; -1 stands for
        // empty hands.
        const int id = On(guest, [this, spot] {
            Stand(Me(), spot + Vec3::back * 10);
            EXPECT_TRUE(WalkTo(spot));
            if (IsPowerUp())
                Me().RandomPowerUp(SpawnIdOf(GetParam().item->Name()));
            else
                Press(Key::E);
            return Me().heldItem ? Me().heldItem->ViewId() : -1;
        });
        AwaitAll([id] { return NetworkView::Find<Item>(id) && NetworkView::Find<Item>(id)->myBixel; }, "the pick-up");
        return id;
    }

    // Waits for the drop to arrive everywhere before it looks. An item that ends must then be at
    // the parking height, and one that stays must lie about 0.5 above the floor.
    void ExpectLetGo(int id) {
        const bool ends = GetParam().endsOnDrop;
        AwaitAll([id] { return !NetworkView::Find<Item>(id)->myBixel; }, "the drop");
        RunFor(1);
        OnAll([id, ends] {
            const Item& item = *NetworkView::Find<Item>(id);
            EXPECT_EQ(item.destroyed, ends);
            EXPECT_NEAR(item.object.Position().y, ends ? Item::parkingSpot.y : 0.5f, 0.2f);
        });
    }
};

TEST_P(EveryItem, IsTakenUsedDroppedAndLostAlikeOnTwoMachines) {
    const Use use = GetParam();
    // The arena is furnished before StartOnline so that the items are part of it. Power-ups need
    // no places, since Fetch gives them out.
    if (!IsPowerUp())
        furnishArena = [use](Scene& scene) { PlaceItems(scene, *use.item, {firstSpot, spareSpot, lastSpot}); };
    StartOnline();
    // Keeps the host away from the spots while the guest walks to them.
    Stand(Me(), {60, 0, 60});

    const int first = Fetch(firstSpot);
    // Puts the host straight ahead of where the guest ended up after fetching, at the distance its
    // row asks for.
    Stand(Me(), On(guest, [] { return Me().object.Position().Flat(); }) + Vec3::forward * use.distance);
    const Vec3 target = Me().object.Position();
    const Ref<Bixel> victim = Me();
    On(guest, [this, use, target] {
        RunFor(0.5f);
        AimAt(target);
        for (int press = 0; press < use.presses; ++press) {
            Hold(MouseButton::Left);
            RunFor(use.held);
            Release(MouseButton::Left);
            RunFor(1.1f);
        }
        // A use that empties the hands gets 3.5 seconds instead of 2, so that late damage is in
        // before health is read.
        RunFor(use.spent ? 3.5f : 2);
        EXPECT_EQ(!Me().heldItem, use.spent);
    });
    // Health below zero counts as zero, so the damage never comes out above the target's maximum.
    const int damage = victim->maxHealth - std::max(victim->health, 0);
    EXPECT_GE(damage, use.leastDamage);
    EXPECT_LE(damage, use.mostDamage);
    ExpectSame([first] { return NetworkView::Find<Item>(first)->destroyed; });
    ExpectAgreement();

    // A spent item leaves nothing to drop, so another is fetched first; otherwise the one just
    // used is dropped.
    const int second = use.spent ? Fetch(spareSpot) : first;
    On(guest, [this, use] {
        Press(Key::E);
        if (use.item == &items::star) RunFor(30); // it goes only when its time is up
    });
    ExpectLetGo(second);

    const int third = Fetch(lastSpot);
    // Death has to release the item by the same rules as a drop by key, so the same check follows.
    On(guest, [] { Kill(Me()); });
    ExpectLetGo(third);
}

INSTANTIATE_TEST_SUITE_P(Items, EveryItem, testing::ValuesIn(uses), testing::PrintToStringParamName());

} // namespace

} // namespace tolvenar
