/*
 * Builds a display copy of a playable character: the whole template is placed, then whatever
 * plays, collides, networks, films or listens is taken off again, leaving the model, its animator,
 * skin display and sounds.
 */
#include "content/characters/Figurine.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterSkinDisplay.h"
#include "net/client/AnimatorSync.h"

namespace tolvenar {
namespace {

template <class... Unwanted>
void RemoveAll(SceneObject& root) {
    const auto remove = [](const auto& components) {
        for (const auto& component : components) component->RemoveNow();
    };
    (remove(root.GetAllInChildren<Unwanted>(Search::All)), ...);
}

} // namespace

Animator& AddFigurine(SceneObject& stand, const Template& character) {
    SceneObject& root = stand.Place(character);
    // Read before the sweep below, which takes the agent and the Character off the root. Without
    // this lift the feet would not meet the stand.
    root.SetLocalPosition(Vec3::up * root.Get<NavAgent>()->baseOffset);
    Animator& anim = *root.Get<Character>()->anim;

    for (const auto& part : root.GetAll<Component>())
        if (!part.As<CharacterSkinDisplay>() && !part.As<AudioSource>()) part->RemoveNow();
    // The whole object goes here, not just the canvas, so nothing drawn on a bar stays behind.
    for (const auto& bar : root.GetAllInChildren<WorldCanvas>(Search::All)) bar->object.DestroyNow();
    RemoveAll<AnimatorSync, NetworkView, Collider, Camera, AudioListener>(root);
    return anim;
}

} // namespace tolvenar
