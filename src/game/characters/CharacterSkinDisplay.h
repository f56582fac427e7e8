#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace tolvenar {

class MeshRenderer;

/// One look of a character: a mesh for each of its display's renderers, the body's first and then the props'.
struct CharacterSkin {
    std::string skinName = "Default";
    List<SharedMesh> meshes;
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
