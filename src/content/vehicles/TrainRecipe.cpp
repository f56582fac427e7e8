/*
 * Builds a toy train, an engine with a gun wagon behind it, that goes round a circle. BuildTrain
 * spins the tracks object and hangs one coupling per car on it, so the cars are carried round
 * together and keep their distance. The engine and the wagon are then built on their couplings,
 * and both find the tracks as their root's parent, so neither can be built on an object that is
 * not a child of the tracks.
 */
#include "content/vehicles/RideKit.h"
#include "game/vehicles/ground/Train.h"
#include "game/world/motion/Spinners.h"
#include "game/world/movers/Props.h"

namespace tolvenar {
namespace {

using namespace palette;

// Both cars use carHeight as the height of their hull, so one coupling height fits both: 0.85 + 5
// / 2 = 3.35.
constexpr float railTop = 0.85f, carHeight = 5;
constexpr float carSpacing = 28; // degrees of the circle

Shape EngineShape() {
    const Shape boiler = Pipe(1.75f, 5, red).Striped(berry, 1, Vec3::forward).At(0, 3.3f, 1.7f) +
                         Pipe(1.6f, 0.5f, cream).At(0, 3.3f, 4.3f);
    // The cream plate ends at 4.3 + 0.25 = 4.55, and the face is set right on it.
    const Shape face = Eyes(0.45f, 0.65f, green).At(0, 3.7f, 4.55f) + Smile(1.2f).At(0, 2.75f, 4.58f) +
                       Cheeks(0.35f, 1.05f).At(0, 3, 4.55f);
    const Shape funnel =
        Lathe({{0.55f, 0}, {0.6f, 1}, {1.15f, 2}, {0.9f, 2.4f}, {0, 2.2f}}, coal).Banded(gold, 1.8f, 2.2f);
    const Shape cab = RoundedBox({4.2f, 3, 3.8f}, green, 0.4f).Banded(gold, 1, 1.6f).At(0, 3.1f, -2.5f) +
                      Disc(1.5f, ink).At(0, 4.65f, -2.5f);
    const Shape catcher = Cone(2.1f, 1.3f, gold, 1.2f).Wedged(red, 10).Scaled(1, 1, 0.7f).At(0, 1, 4.1f);
    return RoundedBox({3.6f, 0.8f, 8.8f}, coal).At(0, 1.4f, 0) + boiler + face + funnel.At(0, 4.7f, 3) +
           Dome(0.75f, gold).At(0, 4.9f, 0.7f) + cab + catcher;
}

void BuildEngine(SceneObject& root) {
    auto [engine, model] = AddRide<BixelTrain>(root, {.shape = EngineShape(),
                                                      .material = finish::glossy,
                                                      .size{5, carHeight, 9.4f},
                                                      .seat{0, 5.4f, -2.5f},
                                                      .health = 50});
    engine.tracks = root.Parent();
    AddSteering(engine, 42, 110);
    AddWheels(engine, model, {{2, 1.15f, -2.8f}, {2, 1.15f, -0.2f}, {2, 1.15f, 2.4f}}, 1.15f, gold, red);
    AddGrips(engine, model, {1.2f, 5, -1});
    // The funnel's top is at 4.7 + 2.4 = 7.1, so the steam starts just above it.
    AddPlayingEffect(model.AddChild("Steam", {0, 7.2f, 3}), effects::Smoke(white).Scaled(0.6f).Denser(0.4f));
    engine.carSound = AddSound(root, sounds::Train);
    engine.sound = AddSound(root, sounds::TrainWhistle);
    engine.cooldown = 1;
    engine.explosion = {"BoilerBurst", [](SceneObject& burst) {
                            AddBurst(burst, 12, 17, effects::Explosion().Scaled(1.7f), sounds::BigExplosion);
                        }};
}

Shape MinigunShape() {
    // One barrel is moved 0.42 off the axis and then copied round it, five in all, 72 degrees
    // apart.
    const Shape barrels = Pipe(0.22f, 3, steel).Detail(0.6f).At(0, 0.42f, 0).Around(5, Vec3::forward);
    return Cylinder(0.4f, 1.6f, coal).At(0, -0.9f, 1.8f) + RoundedBox({1.3f, 1.2f, 1.6f}, red, 0.35f).At(0, 0, 2) +
           barrels.At(0, 0, 4.1f) + Pipe(0.75f, 0.3f, gold).At(0, 0, 5);
}

void BuildWagon(SceneObject& root, Color paint) {
    const Shape star = Slab(StarOutline(0.9f), 0.2f, yellow, 0).Turned(0, 90, 0).At(2.2f, 2.8f, 0).Mirrored();
    const Shape wagon = RoundedBox({4.4f, 2.6f, 7.4f}, paint, 0.4f).Banded(cream, 0.8f, 1.4f).At(0, 2.7f, 0) + star +
                        Disc(1.8f, ink).At(0, 4.05f, 0) + Pipe(0.25f, 2.6f, coal).At(0, 1.6f, 4.6f) +
                        WrappedPresent({1.4f, 1.2f, 1.3f}, rose, white).Turned(0, 20, 0).At(0.9f, 4.6f, 2.8f);
    auto [gunner, model] = AddRide<BixelTrainFollower>(root, {.shape = wagon,
                                                              .size{4.4f, carHeight, 7.4f},
                                                              .hull = RideLook::Hull::Box,
                                                              .seat{0, 5, 0},
                                                              .zoom = 1.3f,
                                                              .cameraDrop = 0,
                                                              .streamsPose = false});
    gunner.tracks = root.Parent();
    AddWheels(gunner, model, {{2, 1, -2.3f}, {2, 1, 2.3f}}, 1, gold, red);
    // The mount is turned by 180 degrees, so the gun's straight ahead is the train's rear.
    gunner.gunSync = AddAimer(model.AddChild("Rear", {0, 4.9f, 0}, Quat::Yaw(180)), "Minigun", {}, MinigunShape());
    gunner.minigun = gunner.gunSync->object;
    // The barrels end at 4.1 + 1.5 = 5.6, where the muzzle sits. Its 3 degree pitch points shots
    // slightly down, about 5 units lower over 100.
    gunner.projectilePos = gunner.shootPos = gunner.minigun->AddChild("Muzzle", {0, 0, 5.6f}, Quat::Euler(3, 0, 0));
    AddGrips(gunner, *gunner.minigun, {0.9f, 0, 1.4f});
    gunner.sound = AddSound(root, sounds::RapidShot);
    SetSoleAttack(gunner, "gun", 0.12f);
    gunner.bulletPool =
        BoltOf("Pellet", 2, 1.5f,
               {.shape = Ellipsoid({0.35f, 0.35f, 1}, candle).Glowing(), .color = gold, .leavesMark = false});
}

/// The place of the train's nth car on the rails.
SceneObject& AddCoupling(SceneObject& tracks, std::string name, int index) {
    // Car 0 stands at -x and faces +z. The negative turn sets later cars behind it: car 1, at -28
    // degrees, is at about -0.88 of the radius in x and -0.47 in z. The same turn is given to the
    // car itself, which keeps it in line with the rails.
    const Quat round = Quat::Yaw(-carSpacing * static_cast<float>(index));
    return tracks.AddChild(std::move(name), round * Vec3{-TrainTrackGenerator::radius, railTop + carHeight / 2, 0},
                           round);
}

void BuildTrain(SceneObject& tracks) {
    // A further car needs the next index; the same index would put it inside another car.
    tracks.Add<RotateLocalY>().amountPerSec = 12;
    BuildEngine(AddCoupling(tracks, "Engine", 0));
    BuildWagon(AddCoupling(tracks, "Wagon", 1), blue);
}

} // namespace

const Template rides::train = RideTemplate("Train", BuildTrain);

} // namespace tolvenar
