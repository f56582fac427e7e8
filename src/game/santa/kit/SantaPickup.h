#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "net/client/Calls.h"

namespace tolvenar {

class Bixel;
class NetworkView;
class Santa;

/// A prop that a Santa carries, and that devours the first Bixel that it touches. Its carrier's machine owns it.
class SantaPickup : public Component {
public:
    Ref<NetworkView> netView;
    Ref<Collider> body; // on while it lies about
    Ref<Collider> bite; // on while it is carried
    Ref<Santa> mySanta;

    static void DeclareCalls(Calls<SantaPickup>& calls);

    void PickedUp(Santa& santa);
    void LetGo();

    void OnTriggerEnter(Collider& other) override;

protected:
    virtual void Triggered(Bixel& bixel);
    virtual void Activate() {}
};

/// A doll that comes alive as a killer elf on its carrier's side.
class ElfOnShelf : public SantaPickup {
public:
    Template killerElf;

    void OnCreate() override;

private:
    void Activate() override;
};

} // namespace tolvenar
