/*
 * Places the snowman, whose missing scarf and nose are keys scattered over the map, and then calls
 * the builders of the other pole secrets. Model, finish, flourish and key for a part are made in
 * the same pass of one loop.
 */
#include "content/secrets/PoleSecrets.h"

#include "game/bots/creatures/guardians/KillerSnowMan.h"
#include "game/world/secrets/Collections.h"

namespace tolvenar {
namespace {

using namespace palette;

void PlaceSnowMan(Scene& scene) {
    SceneObject& root = scene.Add("SnowMan", pole::snowmanSite, Quat::Yaw(-40));
    auto& snowMan = AddSecret<SnowMan>(root, 5, {0, 2, 0});
    snowMan.killerSanta = PlaceSleeper<KillerSnowMan>(scene, "KillerSnowMan", root);
    AddModel(root, snowman::Body() + snowman::Hat());
    AddPassingObstacle<CapsuleCollider>(root, 1.3f, snowman::height, Vec3::up * (snowman::height / 2));
    AddPlayingEffect(root.AddChild("Glitter", {0, 3, 0}), effects::Glitter(ice).Filling({5, 5, 5}));
    AddSignpost(root, {8, 0, -1}, "Lost: one scarf, one nose.\nHe will make it worth it.",
                snowman::Nose().Turned(0, 90, 0));

    List<Vec3> spots{{-32, 0, -44}, {-8, 0, 50}, {110, 0, 20}, {104, 0, -26}};
    // The listed spots have height 0, so each is set to the ground's height before a key is placed
    // on it.
    for (Vec3& spot : spots) spot.y = pole::GroundHeight(spot.x, spot.z);
    List<Ref<Item>> keys;
    // SCARF and NOSE also index `spots`, so both must stay within 0 to 3.
    for (const int id : {SnowMan::SCARF, SnowMan::NOSE}) {
        const bool scarf = id == SnowMan::SCARF;
        const Shape part = scarf ? snowman::Scarf() : snowman::Nose();
        snowMan.parts.Add(AddModel(root.AddChild("Part"), part, missingPiece));
        snowMan.partMats.Add(finish::satin);
        snowMan.flourishes.Add(AddFlourish(root, {0, 4, 0}, effects::Stars(ice)));
        // The parts are modelled at their place on the body; shifting them down to the origin
        // before enlarging keeps the growth centred on the carrier.
        const Shape carried = scarf ? part.At(0, -2.9f, 0).Scaled(1.5f) : part.At(0, -3.7f, -1.3f).Scaled(2.6f);
        auto& key = PlaceKey<SnowmanPart>(scene, scarf ? "Scarf" : "Nose", spots[id], carried, scarf ? red : orange);
        key.partID = id;
        keys.Add(key);
    }
    Scatter(scene, keys, spots);
}

} // namespace

void PlacePoleSecrets(Scene& scene) {
    PlaceSnowMan(scene);
    pole::PlaceIgloo(scene);
    pole::PlaceNarwhalShrine(scene);
    pole::PlaceYeti(scene);
}

} // namespace tolvenar
