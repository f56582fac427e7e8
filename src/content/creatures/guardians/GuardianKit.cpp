/*
 * Hangs paired effects and sounds on scene objects and animators for the creature recipes.
 * Entrances start on activation and cues on named clip events, while a shell's model stays hidden
 * until something activates it. Callers supply the event and part names, which have to match the
 * ones used in their clips.
 */
#include "content/creatures/guardians/GuardianKit.h"

namespace tolvenar {

void AddEntrance(SceneObject& parent, Vec3 at, const ParticleEffect& effect, const AudioClip& cry, float pitch) {
    SceneObject& entrance = parent.AddChild("Entrance", at);
    AddPlayingEffect(entrance, effect);
    AddSound(entrance, cry, {.pitch = pitch, .playOnEnable = true});
}

void AddCue(Animator& anim, const char* event, const AudioClip& sound, const ParticleEffect& effect, float pitch) {
    const Ref<AudioSource> source = AddSound(anim.object, sound, {.pitch = pitch});
    const Ref<ParticleSystem> particles = AddEffect(anim.object, effect);
    anim.OnEvent(event, [source, particles] {
        source->Play();
        particles->Play();
    });
}

std::pair<WarBomb&, SceneObject&> AddShell(SceneObject& root, const Shape& shape, int damage, float radius,
                                           const ParticleEffect& burst, const AudioClip& launch,
                                           const AudioClip& bang) {
    auto& shell = AddDamage<WarBomb>(root, 1, 0.8f);
    shell.explosion2 = AddBurst<BixelBasicTrigger>(root.AddChild("Burst"), damage, radius, burst, bang);
    SceneObject& model = root.AddChild("Model");
    if (!shape.Empty()) AddModel(model, shape, finish::glossy);
    AddSound(model, launch, {.playOnEnable = true});
    // The launch sound sits on this model, so activating it both shows the shell and plays the
    // launch.
    model.SetActive(false);
    shell.objToDisable.Add(model);
    return {shell, model};
}

void AddDodges(AnimatorLayer& layer, const char* part) {
    // Additive, so the 28-degree lean is laid over the pose from the lower layers instead of
    // replacing it.
    layer.additive = true;
    layer.On("dodgeRight", Clip(0.5f).Turn(part, {{0.35f, 0, 0, -28}}));
    layer.On("dodgeLeft", Clip(0.5f).Turn(part, {{0.35f, 0, 0, 28}}));
}

} // namespace tolvenar
