/*
 * Enabling adds to one shared list and disabling removes from it; `Current` reads its back.
 */
#include "engine/audio/AudioListener.h"

namespace tolvenar {

Ref<AudioListener> AudioListener::Current() { return listening.empty() ? nullptr : listening.back(); }

void AudioListener::OnEnable() { listening.Add(this); }

void AudioListener::OnDisable() { listening.Remove(this); }

} // namespace tolvenar
