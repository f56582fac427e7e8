/*
 * Photographs particle effects on small stages, and ribbons, decals and trails together in one
 * wide shot. The lambda at the end registers the family, and both sheets and the wide shot share
 * the one gallery it is given. On a sheet every exhibit gets a stage of its own, destroyed before
 * the next is built, while the wide shot leaves its stage standing and so comes last.
 */
#include "Gallery.h"
#include "content/art/Art.h"
#include "content/art/Effects.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/WorldLabels.h"
#include "game/world/pools/DecalPool.h"

namespace tolvenar {
namespace {

// An aggregate, so an entry may leave out the distance: Explosion asks for 26, Fire gets 13.
struct Exhibit {
    std::string name;
    ParticleEffect effect;
    float distance = 13; // of the camera
};

/// A floor of snow and dark boards, because an effect must read on both, and a post as tall as a Bixel.
SceneObject& BuildStage(const std::string& label, float distance) {
    SceneObject& stage = SceneObject::Create("Stage");
    // Both floors are 300 wide and sit at x -150 and 150, so their seam runs through x 0, where
    // the effect plays.
    AddModel(stage, RoundedBox({300, 2, 600}, palette::snow).At(-150, -3, 0) +
                        RoundedBox({300, 2, 600}, palette::darkWood).At(150, -3, 0) +
                        RoundedBox({0.6f, 4, 0.6f}, palette::red).At(-5, 0, 3));
    // Height and size grow with the distance, so that the label takes the same place in each
    // picture: 6.5 up and 1.3 large at 13, 13 up and 2.6 large at 26.
    AddWorldText(stage, label, {0, distance * 0.5f, 0}, distance * 0.1f);
    return stage;
}

/// Each effect at two moments.
void TakeSheet(Gallery& gallery, std::string_view name, const List<Exhibit>& exhibits, float early, float late) {
    constexpr int side = 240;
    if (!gallery.Wants(name)) return;
    std::vector<Pixels> cells;
    for (const auto& [label, effect, distance] : exhibits) {
        SceneObject& stage = BuildStage(label, distance);
        gallery.Look(Vec3{0, 0.5f, -1} * distance, {0, 1.5f, 0});
        AddPlayingEffect(stage.AddChild("Effect", {}, Quat::Yaw(70)), effect);
        // The second wait is only what remains, since the effect plays on between the two
        // captures. With 0.06 and 0.3, Run steps 4 frames and then 14, which makes 18, or 0.3
        // seconds.
        for (const float wait : {early, late - early}) {
            gallery.Run(wait);
            cells.push_back(Renderer::Current()->Capture(side, side));
        }
        // Must be gone before the next exhibit is built at the same spot, or both would be in its
        // pictures.
        stage.DestroyNow();
    }
    // Eight columns hold four exhibits of two moments each, so 17 exhibits fill 34 cells in five
    // rows.
    gallery.Sheet(name, cells, 8);
}

void TakeRibbons(Gallery& gallery) {
    using namespace effects;
    SceneObject& stage = BuildStage("", 0);
    gallery.Look({0, 16, -24}, {0, 3, 0});
    float height = 0;
    for (const RibbonStyle& style : {Band(palette::red), Rope(), Chain(), Beam(), Lightning()}) {
        // The styles stack upwards at heights 0, 2.5, 5, 7.5 and 10.
        AddLine(stage, style).SetEnds({-20, height, 0}, {20, height, 0});
        height += 2.5f;
    }
    // Runs from just before the camera, which stands at z -24, far into the distance, to show a
    // beam along its length as well.
    AddLine(stage, Beam(palette::green)).SetEnds({2, 12, -20}, {-10, 0, 200});

    stage.Add<BoxCollider>(Vec3{100, 2, 100}, Vec3{0, -3, 0});
    SplatDecal(palette::cocoa, 5).Create({-5, 0, -8}, Quat::Euler(70, 0, 0));
    SplatDecal(palette::pink, 5).Create({5, 0, -8}, Quat::Euler(70, 0, 0));
    SplatDecal(palette::coal, 7, Speck::Scorch).Create({-12, 0, -8}, Quat::Euler(70, 0, 0));

    SceneObject& wheel = stage.AddChild("Wheel", {0, 6, 0});
    AddTrail(wheel.AddChild("Streak", {0, 8, 0}), Streak(palette::gold));
    AddTrail(wheel.AddChild("Rainbow", {0, -7, 0}), Rainbow());
    // A trail needs movement over several frames. Run(0) still steps one frame, so the wheel turns
    // 30 times by 7 degrees, 210 in all, with the trails at radius 8 and 7.
    for (int frame = 0; frame < 30; ++frame) {
        wheel.Rotate({0, 0, 7});
        gallery.Run(0);
    }
    AddPlayingEffect(stage, Snowfall());
    gallery.Run(0);
    gallery.Snap("lines trails and decals");
}

const GalleryFamily family("effects", [](Gallery& gallery) {
    using namespace effects;
    TakeSheet(gallery, "bursts",
              {{"HitSparks", HitSparks()},
               {"Crumbs", Crumbs()},
               {"Puff", Puff()},
               {"Dust", Dust()},
               {"Explosion", Explosion(), 26},
               {"ShockRing", ShockRing(), 22},
               {"Sparkle", Sparkle()},
               {"Stars", Stars()},
               {"Hearts", Hearts()},
               {"Feathers", Feathers()},
               {"Shards", Shards()},
               {"Splash", Splash()},
               {"Heal", Heal()},
               {"Zap", Zap()},
               {"Confetti", Confetti(), 18},
               {"Firework", Firework(), 30},
               {"MuzzleFlash", MuzzleFlash()}},
              0.06f, 0.3f);
    TakeSheet(gallery, "streams",
              {{"Fire", Fire()},
               {"Smoke", Smoke()},
               {"Frost", Frost()},
               {"Glitter", Glitter()},
               {"Glow", Glow()},
               {"Aura", Aura()},
               {"Charge", Charge()},
               {"Electricity", Electricity()},
               {"Bubbles", Bubbles()},
               {"Notes", Notes()},
               {"Sparks", Sparks()},
               {"Exhaust", Exhaust()},
               {"FlameJet", FlameJet(), 36},
               {"Suction", Suction(), 36},
               {"Vortex", Vortex()},
               {"Snowfall", Snowfall()},
               {"Motes", Motes()}},
              0.5f, 2);
    // Snap would skip the picture by itself, but only after the whole stage had been built.
    if (gallery.Wants("lines trails and decals")) TakeRibbons(gallery);
});

} // namespace
} // namespace tolvenar
