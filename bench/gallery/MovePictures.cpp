/*
 * Photographs characters in the middle of their moves and lays the moments out on one sheet per
 * character. The lambda lists the moments for each model; ShowMoves makes a new actor for each,
 * starts the move, lets the given time pass and takes the picture. The times are thus chosen to
 * stop a move at a telling point, and must follow when an animation changes its length.
 */
#include "Gallery.h"
#include "content/characters/bixels/ChoccyModel.h"
#include "content/characters/santas/GrommelModel.h"
#include "content/characters/santas/SantaModels.h"

namespace tolvenar {
namespace {

/// A moment of a move: `name` is set as a trigger, and as a parameter to `value`.
struct Moment {
    // Set as trigger and parameter alike, so one table serves both kinds: "Jump" fires, while
    // "isGrounded" with value 0 clears a parameter.
    const char* name;
    float seconds = 0.1f;
    float yaw = 20;
    float value = 1;
    // Stays at -1 for moments that raise no layer.
    int layer = -1; // raised to full weight
};

/// One picture for each moment, all from the same distance.
void ShowMoves(Gallery& gallery, std::string_view name, const Template& model, float height,
               const std::vector<Moment>& moments) {
    if (!gallery.Wants(name)) return;
    constexpr int cell = 320, columns = 6;
    std::vector<Pixels> cells;
    for (const Moment& moment : moments) {
        SceneObject& actor = model.Create();
        // Measured before the move begins and kept on the vertical axis through the origin, so
        // that a leap or a lunge shows as movement within the picture instead of being centred
        // away.
        const Vec3 middle = VisibleBounds(actor).Center().WithX(0).WithZ(0);
        Animator& anim = *actor.GetInChildren<Animator>();
        anim.SetTrigger(moment.name);
        anim.SetFloat(moment.name, moment.value);
        anim.SetLayerWeight(moment.layer, 1);
        gallery.Run(moment.seconds);
        // The half turn puts the camera on the side the model faces, and yaw swings it round from
        // there: 20 is a little off the front, 165 nearly behind.
        const Quat view = Quat::Euler(10, 180 + moment.yaw, 0);
        cells.push_back(PhotographNow(
            actor, {.width = cell, .height = cell, .from = Pose{middle + view * Vec3::back * height * 3.6f, view}}));
        // A new actor for every moment means that no trigger, parameter or layer weight carries
        // over to the next.
        actor.DestroyNow();
    }
    gallery.Sheet(name, cells, columns);
}

// Six columns suit these tables: 18 moments make three full rows, 12 make two, and 6 make one.
const GalleryFamily family("moves", [](Gallery& gallery) {
    ShowMoves(gallery, "bixel", Template("Choccy", AddChoccyModel), 4,
              {{""},
               {"", 0.1f, 165},
               {"Walking", 0.42f, 60},
               {"Jump", 0.15f},
               {"isGrounded", 0.5f, 30, 0},
               {"Walking", 0.5f, 30, 2},
               {"AttackRight", 0.12f},
               {"AttackLeft", 0.24f},
               {"SwordSwingRight", 0.2f, -20},
               {"Hit", 0.08f},
               {"Panic", 0.5f},
               {.name = "", .layer = 6},
               {.name = "", .layer = 7},
               {"Dance", 0.45f},
               {"Cheer", 0.25f},
               {"Wave", 0.4f},
               {"Sulk", 0.8f},
               {"RechargeChipRight", 0.14f, 200}});
    ShowMoves(gallery, "santa", Template("Grommel", AddGrommelModel), 15,
              {{"", 0.1f, -20},
               {"", 0.1f, 150},
               {"Walking", 0.72f, 60},
               {"Jump", 0.2f},
               {"CanGrab", 0.3f},
               {"Grab", 0.9f},
               {"Reload", 0.45f, 30},
               {"ThrowPresent", 0.16f, -40},
               {"Shield", 0.3f},
               {"SantaSuck", 1.3f},
               {"Cheer", 0.5f},
               {.name = "", .layer = 6}});
    ShowMoves(gallery, "rudolph", Template("Rudolph", AddRudolphModel), 17,
              {{"Walking", 0.72f, 60},
               {"Shooting", 0.3f},
               {"Snort"},
               {"Grab", 0.4f},
               {"Cheer", 0.5f},
               {.name = "", .layer = 6}});
    ShowMoves(gallery, "stelf", Template("Stelf", AddStelfModel), 17,
              {{"Walking", 0.72f, 60},
               {"Shoot"},
               {"SwordAttack", 0.3f},
               {"Roll", 0.15f, 70},
               {"Cheer", 0.5f},
               {.name = "", .layer = 6}});
    // The second entry of a moment is its time, so {"GrabBixel", 1} waits one second and leaves
    // the value at its default.
    ShowMoves(gallery, "cupid", Template("Cupid", AddCupidModel), 17,
              {{"Walking", 0.72f, 60},
               {"Flap", 0.22f},
               {"Grab", 0.3f, 50},
               {"GrabBixel", 1},
               {"Cheer", 0.5f},
               {.name = "", .layer = 6}});
    ShowMoves(gallery, "bunny", Template("Bunny", AddBunnyModel), 17,
              {{"Walking", 0.72f, 60},
               {"Throw", 0.8f},
               {"Land"},
               {"Reload", 0.5f},
               {"Cheer", 0.5f},
               {.name = "", .layer = 6}});
});

} // namespace
} // namespace tolvenar
