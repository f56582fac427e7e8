#pragma once

#include "content/art/Art.h"

namespace tolvenar {

/// The right forearm, from the elbow along +z to a mitten, and the right leg, from the hip down to a boot.
Shape SantaForearm(Color sleeve, Color mitten, Color fur = palette::white);
Shape SantaLeg(Color trousers, Color boot, Color fur = palette::white);

/// All that sets one Santa's model apart from another's. Each shape is given round its own joint, and every joint
/// from the Santa's origin, which is between its feet.
struct SantaLook {
    Shape belly;                                               // round `waist`; stays upright
    Shape chest;                                               // round `waist`; bends with the aim
    Shape head;                                                // round `neck`
    Shape jaw;                                                 // round `mouth`; drops to show the open mouth behind it
    Shape eyes;                                                // round `face`
    Shape brows;                                               // round `face`
    Shape forearm = SantaForearm(palette::red, palette::pine); // the right one; the left is its mirror image
    Shape leg = SantaLeg(palette::red, palette::coal);
    Color sleeve = palette::red;
    float sleeveRadius = 1.15f;
    float mouthWidth = 2.6f;

    Vec3 hip{2, 3.8f, 0};
    Vec3 waist{0, 6.2f, 0};
    Vec3 shoulder{3.2f, 9.5f, -0.2f};
    Vec3 elbow{5, 7.3f, 0.7f};
    Vec3 neck{0, 10.4f, 0.5f};
    Vec3 mouth{0, 11.2f, 2.8f};
    Vec3 face{0, 12.9f, 2.55f};

    /// Moves the arms into view for the Santa's own player.
    Vec3 firstPersonShift{0, 2.4f, 1.8f};
    /// Adds the variant's own clips to the shared ones; see SantaMoves.h.
    AnimatorRecipe moves = nullptr;
};

/// The parts of a Santa's model that rules and recipes attach to. Every bone has a scale of 1.
struct SantaRig {
    SceneObject& model;       // carries the animator
    SceneObject& cameraPoint; // at eye height; chest and arms follow its pitch
    SceneObject& headful;     // the whole body; active at first
    SceneObject& headless;    // activate it in place of `headful` for the Santa's own player, who sees only the arms
    SceneObject& chest;       // made for `BendChest`
    SceneObject& headBone;
    SceneObject& arms;        // what a two-handed weapon hangs from; at the Santa's origin when at rest
    SceneObject& forearmBone; // the right one; the sleeve stretches after it, however far it goes
    SceneObject& leftForearm;
    SceneObject& rightHand; // turned so that a caught Bixel sits upright in the fist, facing the Santa
    SceneObject& leftHand;
    Animator& anim;
};

SantaRig AddSantaRig(SceneObject& santa, const SantaLook& look);

} // namespace tolvenar
