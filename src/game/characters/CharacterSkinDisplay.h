#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/shapes/Shape.h"
#include "engine/scene/Component.h"

namespace tolvenar {

class MeshRenderer;

/// One look of a character: a shape for each of its display's renderers, the body's first and then the props'.
class CharacterSkin {
public:
    explicit CharacterSkin(std::string skinName = "Default") : skinName(std::move(skinName)) {}

    std::string skinName;
    List<Shape> shapes;

    /// The shapes' meshes, built when the look is first worn: most looks never are.
    const List<SharedMesh>& Meshes() const;

private:
    mutable List<SharedMesh> meshes;
};

/// Dresses a character model in one of its skins, in the menu and in play alike.
class CharacterSkinDisplay : public Component {
public:
    List<Ref<MeshRenderer>> skinnedRenderers; // the body and its limbs
    List<Ref<MeshRenderer>> meshFilters;      // props
    List<CharacterSkin> skins;

    /// A number that is no skin gives skin 0.
    virtual void SetSkin(int id);

protected:
    /// What a skin changes besides meshes.
    virtual void CustomChanges(int /*id*/) {}
};

} // namespace tolvenar
