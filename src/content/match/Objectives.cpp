/*
 * Builds the things that the objective modes are fought over: flags, eggs, baskets and the parts
 * of Santa's ship. Each public Place function adds an object to the scene at a ground point, and a
 * private Build function gives flags, eggs and ship parts their body, network view, look, sounds
 * and effects. Flags and eggs share AddCarried; eggs and ship parts share the health bar. Ship
 * machines depend on RunningMode, as they become targets only in the ship's own mode.
 */
#include "content/match/Objectives.h"

#include "content/items/ItemKit.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/ui/WorldLabels.h"
#include "game/Layers.h"
#include "game/match/GameManager.h"
#include "game/match/objectives/ShipPipe.h"
#include "game/match/objectives/TeamFlag.h"
#include "game/match/sync/HealthSync.h"
#include "game/world/motion/Spinners.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr int flagDamage = 5, eggHealth = 60, shipPartHealth = 150;
/// A flag's origin is where it is gripped, and an egg's is its middle.
constexpr float gripHeight = 1.5f, eggRadius = 1.3f;

// Team 0 is blue and every other number is red.
Color TeamColor(int team) { return team == 0 ? blue : red; }

/// Something that only ever falls straight down, and is picked up from nearby.
template <class Kind>
Kind& AddCarried(SceneObject& root, Collider& body, Layer layer) {
    root.SetLayer(layer);
    root.Add<NetworkView>();
    root.Add<RigidBody>(1, Item::parked);
    root.Add<Outline>().SetEnabled(false);
    AddReach(root, 3.5f);
    Kind& item = root.Add<Kind>();
    item.mainCol = body;
    return item;
}

// Sets the maximum health and links the bar's fill and label to the item, so that both belong to
// the same bar.
void AddHealthBar(Item& item, int health, Vec3 at, float width) {
    const WorldBar bar = AddWorldBar(item.object, at, width, Color::white);
    item.SetMaxHealth(health);
    item.healthBar = bar.fill;
    item.healthText = bar.label;
}

// Flags

Picture FlagIcon(const std::string& name) { return Picture::Icon("hud/flag-" + name); }

Image& AddMarker(SceneObject& flag, const std::string& icon, Color color) {
    Image& disc = AddPanel(flag, "FlagMarker", place::Sized({76, 76}), color.WithAlpha(0.85f), Image::round);
    disc.border = 4;
    disc.borderColor = white;
    AddPicture(disc.object, "Icon", place::Fill(13), FlagIcon(icon));
    return disc;
}

// The origin is the grip: the pole runs from 1.5 below it to 6 above. A star on team 0's cloth and
// a heart on the other's tell the flags apart without their colours.
void AddFlagModel(SceneObject& root, int team) {
    const Shape cloth = Slab({{0, 0}, {4.4f, -0.2f}, {3.5f, -1.5f}, {4.4f, -2.8f}, {0, -3}}, 0.16f, TeamColor(team), 0)
                            .Banded(gold, 0, 0.5f, Vec3::right) +
                        Slab(team == 0 ? StarOutline(1.05f) : HeartOutline(0.95f), 0.26f, cream, 0).At(1.9f, -1.5f, 0);
    AddModel(root,
             Capsule({0, -gripHeight, 0}, {0, 6, 0}, 0.17f, white).Swirled(TeamColor(team), 0.6f) +
                 Ball(0.42f, gold).At(0, 6.3f, 0),
             finish::glossy);
    // The cloth is a part of its own, because the clip below moves it by name. The two names must
    // stay the same.
    AddPart(root, "Cloth", {0, 5.8f, 0}, cloth.Scaled(1.15f).Turned(0, 62, 0).Glowing(0.6f));
    Decorate(root, [](AnimatorController& moves) {
        moves.Rest(Clip(1.6f).Sway("Cloth", {0, 22, 0}).Pulse("Cloth", {0, 0.03f, 0.07f}, 2));
    });
    AddPlayingEffect(root.AddChild("Glitter", {0, 4.5f, 0}), effects::Glitter(Lerp(TeamColor(team), white, 0.4f)));
}

// Sets everything on the flag except pointEffect, which PlaceFlag adds afterwards on a separate
// object.
void BuildFlag(SceneObject& root, int team) {
    auto& flag = AddCarried<TeamFlag>(root, root.Add<CapsuleCollider>(0.3f, 2 * gripHeight), layers::LooseItem);
    AddFlagModel(root, team);
    flag.teamId = team;
    flag.cooldown = 0.7f;
    flag.gripAngles = {8, 0, -14};
    flag.trigger = AddDamage<BixelBasicTrigger>(root.AddChild("Swing", {0, 3, 0}), flagDamage, 3.4f);
    flag.sound = AddSound(root, sounds::HeavyWhoosh);
    flag.takenSound = AddSound(root, sounds::Horn, {.volume = 0.6f, .positional = false});
    flag.pointSound = AddSound(root, sounds::Goal, {.positional = false});

    flag.myIcon = flag.flagIcon = FlagIcon("plain");
    flag.pointIcon = Picture::Icon("menu/trophy");
    flag.otherTeamScored = FlagIcon("lost");
    // Three markers for three states: green for a teammate carrying it, ember with the "lost" icon
    // for an enemy, and ink for a flag waiting to respawn.
    flag.teammateHas = AddMarker(root, "plain", green);
    flag.enemyHas = AddMarker(root, "lost", ember);
    flag.respawning = AddMarker(root, "plain", ink);
    // The countdown is added after the marker's own icon and nearly fills the disc, so it carries
    // a second icon as its child.
    Image& filler = AddPanel(flag.respawning->object, "Countdown", place::Fill(4), TeamColor(team), Image::round);
    filler.fillMode = Image::FillMode::Radial;
    AddPicture(filler.object, "Icon", place::Fill(9), flag.flagIcon);
    flag.respawnFiller = filler;
}

// Eggs

void BuildEgg(SceneObject& root, int design) {
    auto& egg = AddCarried<EasterEgg>(root, root.Add<SphereCollider>(eggRadius), layers::Item);
    // At the bottom of the collider, which is where the egg meets the ground.
    root.AddChild("Shadow", Vec3::down * eggRadius).Add<BlobShadow>(eggRadius);
    AddModel(root, PaintedEggShape(design).Glowing(0.25f), finish::glossy);
    AddHealthBar(egg, eggHealth, Vec3::up * 2.8f, 4);
    root.Add<HealthSync>(); // every machine counts the hits that break it
    egg.canRespawn = false; // a broken egg has scored
    egg.myIcon = ItemIcon(PaintedEggShape(design));
    for (Vehicle::VehicleAttack& attack : egg.vehicleAttacks) attack.pic = egg.myIcon;
    egg.destroyEffect =
        AddBurst(root.AddChild("Burst"), 1, 4, effects::Shards(cream).With(effects::Splash(yellow)), sounds::Splat);
    egg.sound = AddSound(root, sounds::Goal, {.positional = false});
    egg.pointEffect = AddEffect(root, effects::Confetti());
    // A column of sparks shows from afar where it lies.
    egg.beacon =
        AddPlayingEffect(root.AddChild("Lure", {0, 9, 0}), effects::Glitter().Scaled(1.8f).Filling({1, 16, 1}));
}

// Ship parts

void BuildShipPart(SceneObject& root, const ShipMachine& machine, MeshRenderer& model, ParticleSystem& jet,
                   SceneObject& wreck) {
    root.SetLayer(layers::Item);
    root.Add<NetworkView>();
    // Kinematic, so that hits and gravity do not move the part.
    root.Add<RigidBody>(1, Freeze::Rotation).SetKinematic(true);
    auto& part = root.Add<ShipPipe>();
    part.team = 1; // Santa cannot harm his own ship
    part.canRespawn = false;
    part.mainCol = root.Get<Collider>();
    part.myIcon = ItemIcon(machine.shape + machine.rotor);
    part.renderer = {model};
    part.jets = {jet};
    part.toEnable = wreck;
    // Without a stump the model itself stays behind, so it needs a charred material to change to.
    if (machine.stump.Empty()) part.destroyMat = Share({.color = Color::Hex(0x4a4148)});
    AddHealthBar(part, shipPartHealth, machine.barAt, 9);
    root.Add<HealthSync>();
    const ParticleEffect blast = effects::Explosion().Scaled(1.6f).With(effects::Shards(gold).Scaled(3));
    part.destroyEffect = AddBurst(root.AddChild("Burst"), 4, 11, blast, sounds::BigExplosion);
    part.sound = AddSound(root, sounds::Gong, {.volume = 0.6f, .positional = false});
    // One firework for each colour, at x = -14, 0 and 14. They hang on the wreck, which
    // PlaceShipMachine leaves inactive.
    for (float x = -14; const Color color : {rose, gold, mint}) {
        part.playOnEnd.Add(AddEffect(wreck.AddChild("Firework", {x, 24, 0}), effects::Firework(color).Scaled(2.5f)));
        x += 14;
    }
}

} // namespace

// Empty both when there is no game manager and when it has no current mode, so a map can be built
// outside a match.
std::optional<ModeId> RunningMode() {
    const auto mode = GameManager::instance ? GameManager::instance->GetCurrentMode() : nullptr;
    return mode ? std::optional(static_cast<ModeId>(mode->MODE_ID)) : std::nullopt;
}

void PlaceFlag(Scene& scene, int team, Vec3 base) {
    // Raised by the grip height, so that the foot of the pole touches the base.
    SceneObject& flag = scene.Add(team == 0 ? "BlueFlag" : "RedFlag", base + Vec3::up * gripHeight);
    BuildFlag(flag, team);
    SceneObject& stand = scene.Add("FlagBase", base);
    AddHalo(stand, {}, candle, 3);
    AddPlayingEffect(stand, effects::Aura(white).Scaled(2));
    // The confetti has its own object instead of the flag, which gets carried about. BuildFlag
    // must have run, since the TeamFlag is dereferenced here.
    flag.Get<TeamFlag>()->pointEffect = AddEffect(scene.Add("Confetti"), effects::Confetti().Scaled(2));
}

Shape PaintedEggShape(int design) {
    constexpr std::pair<Color, Color> paints[] = {
        {pink, white}, {sky, yellow}, {yellow, rose}, {lilac, mint}, {mint, purple}};
    // Design 7 gives 7 % 5 = 2, a yellow shell with rose trim. The dots go by odd and even
    // instead, so designs 1 and 6 share their paint but have white and yellow dots.
    const auto [shell, trim] = paints[design % std::size(paints)];
    const Shape egg = Ellipsoid({1.15f, 1.5f, 1.15f}, shell).Tapered(0.1f).Detail(1.8f); // smooth at the tip
    const Shape dots =
        Ellipsoid({0.2f, 0.2f, 0.07f}, design % 2 == 0 ? trim : white).Detail(0.5f).At(0, 0, 1.13f).Around(8);
    // The shift lifts the lowest point from -1.5 to -1.3, which is eggRadius below the origin, so
    // an egg placed by PlaceEgg rests on its nest.
    return (egg.Banded(trim, 0.4f, 0.7f).Banded(trim, -0.7f, -0.4f).Banded(white, 1.15f, 2) + dots).At(0, 0.2f, 0);
}

void PlaceEgg(Scene& scene, int design, Vec3 nest) { BuildEgg(scene.Add("Egg", nest + Vec3::up * eggRadius), design); }

void PlaceBasket(Scene& scene, int team, Vec3 base) {
    SceneObject& root = scene.Add("Basket", base);
    root.SetLayer(layers::PickUpTrigger);
    AddTrigger<SphereCollider>(root, 3.5f, Vec3::up * 2); // with an egg's reach, just inside the wicker
    auto& basket = root.Add<EasterBasket>();
    basket.team = basket.bixelBattleTeam = team;

    // One cone pointing sideways and its mirror image make the ball look like a wrapped sweet.
    const Shape wrapper = Cone(2.2f, 3, Lerp(TeamColor(team), white, 0.6f)).Turned(0, 0, 90).At(4, 0, 0).Mirrored();
    // The eyes are repeated on the far side, so the turning emblem shows a face both ways.
    const Shape face = ButtonEyes(0.5f, 1.1f).At(0, 0.5f, 2.8f).Around(2);
    basket.bixelSprite =
        AddPart(root, "Emblem", {0, 12, 0}, (Ball(3, TeamColor(team)) + wrapper).Glowing(0.4f) + face, finish::glossy);
    basket.bixelSprite->Add<RotateLocalY>().amountPerSec = 60;
}

// Model, jet, collider and rotor are made in every mode. The collider has to come before
// BuildShipPart, which looks it up.
void PlaceShipMachine(Scene& scene, const ShipMachine& machine, Vec3 base) {
    SceneObject& root = scene.Add(machine.name, base);
    MeshRenderer& model = AddModel(root, machine.shape, finish::glossy);
    ParticleSystem& jet = AddPlayingEffect(root.AddChild("Jet", machine.jetAt), machine.jet);
    // The centre is half the height up, so the box stands on the base instead of sinking into it.
    root.Add<BoxCollider>(machine.size, Vec3::up * (machine.size.y / 2)).navRole = NavRole::Obstacle;
    if (!machine.rotor.Empty()) {
        // The rotor hangs on the jet's object, so its offset undoes the jet's: with the jet at
        // height 9 the rotor is placed at -9, and its shape keeps the machine's coordinates.
        AddPart(jet.object, "Rotor", -machine.jetAt, machine.rotor, finish::glossy).Add<RotateY>();
        AddSound(jet.object, sounds::Propeller, {.volume = 0.3f, .pitch = 0.7f, .playOnEnable = true});
    }
    if (RunningMode() != ModeId::SantaShip) return;

    // The navigation meshes leave out whatever has a body, so the bots are told of its place by a stand-in.
    SceneObject& footprint = scene.Add("Footprint", base);
    footprint.SetLayer(layers::UI);
    // Same size and centre as the machine's own box; change the two together.
    footprint.Add<BoxCollider>(machine.size, Vec3::up * (machine.size.y / 2)).navRole = NavRole::Obstacle;

    SceneObject& wreck = scene.Add("Wreck", base);
    if (!machine.stump.Empty()) AddModel(wreck, machine.stump);
    // Without a stump the fire burns high on the charred machine, at 8 for a height of 10; with
    // one it burns at 2.
    AddPlayingEffect(wreck.AddChild("Fire", Vec3::up * (machine.stump.Empty() ? machine.size.y * 0.8f : 2)),
                     effects::Smoke(coal).Scaled(3).With(effects::Fire().Scaled(1.8f)));
    // Hidden until the part is destroyed; BuildShipPart hands it over as toEnable.
    wreck.SetActive(false);
    BuildShipPart(root, machine, model, jet, wreck);
}

} // namespace tolvenar
