/*
 * Assembles a playable Grommel: the model, his rotary gun, the suction funnel, the shield, the
 * thrown present with its blast, and the bot's settings. BuildGrommel first makes the model, whose
 * gun, barrels, clip and muzzle point are then wired into the gameplay components. The funnel's
 * trigger, the shield and the present are all built in advance and left switched off.
 */
#include "content/characters/Cast.h"
#include "content/characters/santas/GrommelModel.h"
#include "content/characters/santas/SantaKit.h"
#include "game/Layers.h"
#include "game/santa/kit/Gun.h"
#include "game/santa/kit/SantaShield.h"
#include "game/santa/kit/SantaSuckTrigger.h"
#include "game/santa/variants/Grommel.h"
#include "game/world/motion/Spinners.h"

namespace tolvenar {
namespace {

// Used for the blast and for the landing marker alike, so the circle on the ground shows how far
// the blast reaches.
constexpr float blastRadius = 12;

Gun& AddCandyGun(const GrommelModel& model) {
    auto& gun = AddSantaGun(model.gun, model.shootPos, palette::red);
    gun.fireRate = 0.14f;
    gun.clip = model.clip;
    gun.rotator = model.barrels.Add<RotateAround1>();
    // The barrels were modelled along z, so this is their own axis; about another one they would
    // tumble.
    gun.rotator->dir = Vec3::forward;
    gun.rotator->speed = -250;
    gun.rotator->stepTime = 0;
    return gun;
}

void BuildPresentBlast(SceneObject& blast) {
    blast.tag = StaticStrings::SantaWeapon;
    // The explosion's scale is the radius over 10, here 1.2, so it grows along with the blast.
    AddBurst(blast, 8, blastRadius, effects::Explosion().Scaled(blastRadius / 10).With(effects::Confetti().Scaled(2)));
}

Grommel::SuckEffect AddSuck(SceneObject& cameraPoint) {
    constexpr float length = 55, width = 20;
    SceneObject& funnel = cameraPoint.AddChild("Suck", {0, -2, 2});
    funnel.SetLayer(layers::HitCharacterOnly);
    funnel.Add<SantaSuckTrigger>();
    // The turn points the cone's tip backwards, and the shift by half its length brings that tip
    // to the funnel's origin. It then opens forwards over a distance of 55.
    const Shape cone = Cone(width, length, palette::white, 5).Turned(-90, 0, 0).At(0, 0, length / 2).Detail(0.3f);
    Collider& trigger = AddTrigger<MeshCollider>(funnel, cone.ToMesh(), MeshCollider::Form::Convex);
    trigger.SetEnabled(false);
    return {AddSound(funnel, sounds::Slurp, {.pitch = 0.5f}), AddEffect(funnel, effects::Suction().Scaled(1.7f)),
            trigger};
}

void AddShield(SceneObject& root, SceneObject& arms) {
    auto& shield = root.Add<SantaShield>();
    const Shape dish = Dome(6, palette::white).Scaled(1, 0.35f, 1).Wedged(palette::silver, 6).Turned(90, 0, 0);
    // Looks up a view that is already on the root, so the shield cannot be added before the root
    // has one.
    shield.netView = root.Get<NetworkView>();
    shield.mesh = AddModel(arms.AddChild("Shield", {0, 8, 7}), dish, finish::glass);
    // The dish and the component that runs it are separate, and both have to start switched off.
    shield.mesh->SetEnabled(false);
    shield.SetEnabled(false);
}

} // namespace

void BuildGrommel(SceneObject& root) {
    const GrommelModel model = AddGrommelModel(AddSantaFigure(root));
    auto& grommel = AddSanta<Grommel, AIGrommel>(root, model.rig);
    grommel.images = AttackPictures("candy-gun", "grab", "present-bomb");
    grommel.myGun = AddCandyGun(model);
    grommel.ammoIcon = Picture::Icon("hud/ammo");
    grommel.shootPos = model.shootPos;
    grommel.suckEffect = AddSuck(model.rig.cameraPoint);
    AddShield(root, model.rig.arms);

    grommel.objectPools = {Template("PresentBlast", BuildPresentBlast)};
    grommel.hitCircle = AddLandingMarker(root, blastRadius, palette::red);
    // The box spins on a child of its own, so the sparks on the parent do not turn with it. The
    // whole present is hidden once it is complete.
    grommel.present = root.AddChild("Present");
    AddPart(*grommel.present, "Box", {}, PresentBombShape(), finish::satin).Add<RotateLocalY>();
    AddPlayingEffect(*grommel.present, effects::Sparks());
    grommel.present->SetActive(false);

    grommel.bot->easiness = 4;
    grommel.bot->kiteChance = 0.2f;
    grommel.bot->extraAttacks = {{.name = "HandGrab", .attackRange = 32, .cooldownTime = 7},
                                 {.name = "ShiftMove", .attackRange = 80, .cooldownTime = 8},
                                 {.name = "AttackZero", .attackRange = 90, .cooldownTime = 0.2f}};
}

} // namespace tolvenar
