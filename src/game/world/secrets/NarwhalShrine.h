#pragma once

#include "engine/render/Picture.h"
#include "game/world/secrets/Secret.h"

namespace tolvenar {

class AudioSource;
class Image;
class Vehicle;

/// The panel that shows which pads have been stepped on. The right four bring the narwhal ashore.
/// It is disabled until the shrine opens.
class NarwhalPoints : public Secret {
public:
    static constexpr int codeLength = 4, digits = 4;

    List<Ref<Image>> pics;
    List<Picture> possible; // by digit
    Ref<Vehicle> narwhal;
    Ref<SceneObject> landPos;
    Ref<AudioSource> stepSound, wrongSound;
    Ref<SceneObject> flourish; // inactive until the narwhal leaps

    std::string codeEntered, correctCode;
    bool used = false;

    static void DeclareCalls(Calls<NarwhalPoints>& calls);

    /// Whether it is no longer than a code, and all digits of the pads.
    static bool IsCode(const std::string& code);
    /// Shows the digits' pictures, and empties the other places.
    static void Show(const std::string& code, const List<Ref<Image>>& places, const List<Picture>& pictures);

private:
    /// The shrine answers for it.
    void ConnectedPlayerLoaded(Player) override {}
    void OnMasterChanged() override { Judge(); }
    void AddToText(const std::string& digit);
    void AddAll(const std::string& code, bool freed);
    void Enter(const std::string& code);
    void Judge();
    void Reset();
    Routine ComeOutOfWater();
    void ActivateLate();
};

/// A pad that enters one digit.
class NarwhalPoint : public Component {
public:
    Ref<NarwhalPoints> n;
    std::string id;

    void OnTriggerEnter(Collider& other) override;
};

/// The unicorn key opens it, and it shows the code.
class NarwhalShrine : public Secret {
public:
    Ref<SceneObject> narwhalegate; // inactive once it is open
    Ref<SceneObject> effect;       // inactive until then
    Ref<NarwhalPoints> np;
    List<Ref<Image>> pics;
    List<Picture> possible; // by digit

    static void DeclareCalls(Calls<NarwhalShrine>& calls);

    /// On the machine of the player who brings the key, which draws the code.
    void Deliver() const;

private:
    void ConnectedPlayerLoaded(Player joiner) override;
    void OpenGate(const std::string& code);
};

} // namespace tolvenar
