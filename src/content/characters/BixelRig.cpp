/*
 * Builds a Bixel's scene objects from a BixelLook and returns references to the parts that other
 * code needs. Each skin's shapes go into the skin component in the same order as the renderers
 * that wear them, so a position in one list matches a position in the other. AddBixelRig first
 * creates the skins, then adds the torso with its face and the limbs, and at the end sets up the
 * animator; AddProp extends the same lists afterwards.
 */
#include "content/characters/BixelRig.h"

#include "content/characters/BixelMoves.h"
#include "engine/render/Light.h"

namespace tolvenar {
namespace {

using namespace palette;

/// Heroes are seen from close by.
constexpr float heroDetail = 1.15f;

/// Adds the parts whose meshes change with the skin.
struct Dresser {
    const BixelLook& look;
    CharacterSkinDisplay& display;

    // Appends one shape to every skin and one renderer to the display, which keeps the lists in
    // step. The display's skins must already exist and match `look.skins` one for one, with at
    // least one skin, because the part starts out wearing skin 0.
    SceneObject& Add(SceneObject& parent, std::string name, Vec3 pivot,
                     const std::function<Shape(const BixelSkin&)>& shapeOf, SharedMaterial material = {}) const {
        for (int id = 0; id < display.skins.Count(); ++id)
            display.skins[id].shapes.Add(shapeOf(look.skins[id]).Detail(heroDetail));
        SceneObject& part = parent.AddChild(std::move(name), pivot);
        display.skinnedRenderers.Add(
            part.Add<MeshRenderer>(display.skins[0].shapes.back().ToMesh(), std::move(material)));
        return part;
    }
};

// Scowl, Gasp and Crosses start at scale 0 and stay in the scene, so that a clip can swap them in
// by name. Eyes, Brows and Scowl change with the skin; the mouths and crosses are the same for
// each.
void AddFace(SceneObject& torso, const Dresser& dress) {
    const BixelLook& look = dress.look;
    const float size = look.eyeSize, spacing = look.eyeSpacing;
    dress.Add(
        torso, "Eyes", look.face, [&](const BixelSkin& skin) { return Eyes(size, spacing, skin.iris); }, finish::satin);
    dress.Add(torso, "Brows", look.face + Vec3(0, size * 1.65f, 0),
              [&](const BixelSkin& skin) { return Brows(size, spacing, skin.brows, look.frown); });
    dress
        .Add(torso, "Scowl", look.face + Vec3(0, size * 1.1f, size * 0.4f),
             [&](const BixelSkin& skin) { return Brows(size * 1.3f, spacing, skin.brows, 22); })
        .SetLocalScale(0);
    AddPart(torso, "Mouth", look.mouth, Grin(look.mouthWidth));
    AddPart(torso, "Gasp", look.mouth - Vec3(0, look.mouthWidth * 0.25f, 0), Gasp(look.mouthWidth * 0.75f))
        .SetLocalScale(0);
    AddPart(torso, "Crosses", look.face, CrossedEyes(size, spacing)).SetLocalScale(0);
    // The search takes in the torso itself, which alone keeps its shadow. It must run after the
    // whole face is added, or a later feature would miss the setting.
    for (const auto& feature : torso.GetAllInChildren<MeshRenderer>(Search::All))
        feature->castsShadow = &feature->object == &torso;
}

} // namespace

Shape BixelMitt(Color glove, Color cuff) {
    // One finger repeated in steps of 0.18 lies at heights -0.17, 0.01 and 0.19, about evenly
    // round the palm's middle.
    const Shape fingers = Capsule({0, -0.17f, 0.2f}, {-0.1f, -0.17f, 0.36f}, 0.14f, glove).Repeated(3, {0, 0.18f, 0});
    const Shape thumb = Capsule({-0.14f, 0.16f, 0}, {-0.27f, 0.32f, 0.12f}, 0.13f, glove);
    const Shape wrist = Cylinder(0.28f, 0.18f, cuff, 0.07f).Turned(90, 0, 0).At(0, 0, -0.34f);
    return (Ellipsoid({0.33f, 0.37f, 0.37f}, glove) + (fingers + thumb).Detail(0.75f) + wrist).Scaled(1.12f);
}

Shape BixelShoe(Color color, Color sole) {
    const Shape toe =
        Dome(0.44f, color).Scaled(1, 1.1f, 1.55f).Banded(sole, 0.44f, 1, Vec3::forward).At(0, 0.13f, 0.2f);
    const Shape ankle = Capsule(0.29f, 0.7f, color).Banded(sole, 0.14f, 1).At(0, 0.39f, -0.12f);
    // A sole 0.17 thick with its middle at 0.085 rests on height 0, so a foot's pivot lies on the
    // ground. The turn comes last to point the whole shoe outward, and flipping it for the left
    // foot reverses that too.
    return (toe + ankle + Cylinder(0.47f, 0.17f, sole, 0.06f).Scaled(1, 1, 1.52f).At(0, 0.085f, 0.2f)).Turned(0, 12, 0);
}

// Needs a shape for each skin, as `at` throws when one is missing. The shapes land behind those of
// the rig's own parts, in the order of the calls, and the renderer goes into `meshFilters` rather
// than `skinnedRenderers`.
MeshRenderer& BixelRig::AddProp(SceneObject& parent, std::string name, Vec3 pivot, const std::vector<Shape>& shapes,
                                SharedMaterial material) const {
    for (int id = 0; id < skins.skins.Count(); ++id) skins.skins[id].shapes.Add(shapes.at(id));
    MeshRenderer& prop = AddModel(parent.AddChild(std::move(name), pivot), shapes.at(0), std::move(material));
    skins.meshFilters.Add(prop);
    return prop;
}

BixelRig AddBixelRig(SceneObject& bixel, const BixelLook& look) {
    CharacterSkinDisplay& display =
        look.addSkinDisplay ? look.addSkinDisplay(bixel) : bixel.Add<CharacterSkinDisplay>();
    // The skins have to be there before the first part, since Dresser::Add loops over them.
    for (const BixelSkin& skin : look.skins) display.skins.Add(CharacterSkin(skin.name));
    const Dresser dress{look, display};
    const Vec3 mirror{-1, 1, 1};

    SceneObject& body = bixel.AddChild("Body");
    SceneObject& hips = body.AddChild("Hips");
    SceneObject& torso = dress.Add(hips, "Torso", look.torso, &BixelSkin::body, look.material);
    AddFace(torso, dress);
    SceneObject& rightHand = dress.Add(hips, "RightHand", look.hand, &BixelSkin::hand);
    SceneObject& leftHand =
        dress.Add(hips, "LeftHand", look.hand * mirror, [](const BixelSkin& skin) { return skin.hand.Flipped(); });
    SceneObject& rightFoot = dress.Add(hips, "RightFoot", look.foot, &BixelSkin::foot, finish::satin);
    SceneObject& leftFoot = dress.Add(
        hips, "LeftFoot", look.foot * mirror, [](const BixelSkin& skin) { return skin.foot.Flipped(); }, finish::satin);
    bixel.AddChild("Shadow", {0, look.foot.y, 0}).Add<BlobShadow>(1.7f);

    // The item points hang on the body and not on the hips or hands, so the clips' limb motions
    // don't carry them along. With the default look they lie at x = 1.6 and -1.6, z = 1.3.
    const Vec3 carrying{look.hand.x - 0.45f, 0, look.face.z + 0.6f};
    SceneObject& itemRotator = body.AddChild("ItemRotator");
    return {.body = body,
            .armatureBody = torso,
            .rightHand = rightHand,
            .leftHand = leftHand,
            .rightFoot = rightFoot,
            .leftFoot = leftFoot,
            .crown = torso.AddChild("Crown", look.crown),
            .itemRotator = itemRotator,
            .rightHandItemPos = itemRotator.AddChild("RightHandItemPos", carrying),
            .leftHandItemPos = itemRotator.AddChild("LeftHandItemPos", carrying * mirror),
            .projectilePos = bixel.AddChild("ProjectilePos", {0, 0.6f, 2}),
            .anim = Animate(body, bixelMoves::Shared, look.moves),
            .skins = display,
            .shoes = {rightFoot.Get<MeshRenderer>(), leftFoot.Get<MeshRenderer>()}};
}

} // namespace tolvenar
