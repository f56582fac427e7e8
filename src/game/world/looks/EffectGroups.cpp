/*
 * Passes one call on to every member of a group, so that its particle systems or outlines act as
 * one; both kinds of particle group share the two helpers below. An empty list does nothing. The
 * references are followed without a null check, so a list must hold only set ones.
 */
#include "game/world/looks/EffectGroups.h"

#include "engine/render/Outline.h"
#include "engine/render/effects/ParticleSystem.h"

namespace tolvenar {
namespace {

void PlayAll(const List<Ref<ParticleSystem>>& systems) {
    for (const auto& system : systems) system->Play();
}

void StopAll(const List<Ref<ParticleSystem>>& systems) {
    for (const auto& system : systems) system->Stop();
}

} // namespace

void BixelExtensions::ParticleArray::Play() const { PlayAll(particles); }

void BixelExtensions::ParticleArray::Stop() const { StopAll(particles); }

void BixelExtensions::Outlines::Enable() const {
    for (const auto& outline : outlines) outline->SetEnabled(true);
}

void BixelExtensions::Outlines::Disable() const {
    for (const auto& outline : outlines) outline->SetEnabled(false);
}

void ExtensionMethods::ParticleSystemArray::Play() const { PlayAll(particleSystems); }

void ExtensionMethods::ParticleSystemArray::Stop() const { StopAll(particleSystems); }

} // namespace tolvenar
