#pragma once

#include "content/art/Art.h"
#include "game/characters/CharacterSkinDisplay.h"

namespace tolvenar {

/// The right hand and foot that most Bixels wear.
Shape BixelMitt(Color glove = palette::white, Color cuff = palette::white);
Shape BixelShoe(Color color, Color sole = palette::white);

/// One skin. The body is given round its own middle; the rig adds the face.
struct BixelSkin {
    std::string name = "Default";
    Shape body;
    Shape hand = BixelMitt(); // the right one; the left is its mirror image
    Shape foot = BixelShoe(palette::red);
    Color iris = palette::cocoa;
    Color brows = palette::chocolate;
};

/// All that sets one Bixel's model apart from another's.
struct BixelLook {
    std::vector<BixelSkin> skins;
    SharedMaterial material; // the body's

    // From the Bixel's origin, which is its middle: it stands on -2 and reaches to about 2.
    Vec3 torso{0, 0.4f, 0};
    Vec3 hand{2.05f, -0.2f, 0.35f};
    Vec3 foot{0.7f, -2, 0};

    // From the torso's middle.
    Vec3 face{0, 0.2f, 0.7f}; // between the eyes, on the body's surface
    float eyeSize = 0.44f;
    float eyeSpacing = 0.5f;
    Vec3 mouth{0, -0.5f, 0.7f};
    float mouthWidth = 0.85f;
    float frown = -6; // degrees
    Vec3 crown{0, 1.5f, 0};

    /// Adds the variant's own clips to the shared ones; see BixelMoves.h.
    AnimatorRecipe moves = nullptr;
    /// Adds the skin component, for a variant that has its own kind.
    CharacterSkinDisplay& (*addSkinDisplay)(SceneObject&) = nullptr;
};

/// The parts of a Bixel's model that rules and recipes attach to. Every bone has a scale of 1 and, at rest, the
/// Bixel's own axes.
struct BixelRig {
    SceneObject& body;         // the inner body: code turns, scales and hides it; it carries the animator
    SceneObject& armatureBody; // the bouncing torso
    SceneObject& rightHand;
    SceneObject& leftHand;
    SceneObject& rightFoot;
    SceneObject& leftFoot;
    SceneObject& crown; // where a hat sits
    SceneObject& itemRotator;
    SceneObject& rightHandItemPos;
    SceneObject& leftHandItemPos;
    SceneObject& projectilePos;
    Animator& anim;
    CharacterSkinDisplay& skins;
    List<Ref<MeshRenderer>> shoes;

    /// A prop that changes with the skin: one shape for each.
    MeshRenderer& AddProp(SceneObject& parent, std::string name, Vec3 pivot, const std::vector<Shape>& shapes,
                          SharedMaterial material = {}) const;
};

/// Builds the model, in skin 0, below `bixel`, and puts the skin component on `bixel` itself.
BixelRig AddBixelRig(SceneObject& bixel, const BixelLook& look);

} // namespace tolvenar
