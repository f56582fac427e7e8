/*
 * Each class here derives from Component and adds no field or override, so an object that carries
 * one gets Component's defaults, and the type alone tells one marker from another.
 */
#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

// Markers without behaviour, which scenes and templates may carry.

class ActivateTouchPad : public Component {};
class AddChallenges : public Component {};
class AssetBundleLoader : public Component {};
class buto : public Component {};
class DisableGrabTrigger : public Component {};
class DisableNotMobile : public Component {};
class EtchASketch : public Component {};
class InstantiateManagers : public Component {};
class LoadBundle : public Component {};
class NewBehaviourScript : public Component {};
class PlayAnimation : public Component {};
class TextAnimation : public Component {};

} // namespace tolvenar
