#include "game/items/tools/LightBulbShield.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/RigidbodyMovement.h"

namespace tolvenar {

void LightBulbShield::OnCreate() {
    ShowPoints();
    Item::OnCreate();
}

void LightBulbShield::SetPosition() { HoldAt(myBixel->object, Vec3::up * 2); }

void LightBulbShield::UseItem(Vec3) { SetShielding(!usingShield); }

void LightBulbShield::SyncUsage(float usage) {
    // The owner may say it again after a race for the bulb, which must not ring the bubble's sounds once more.
    if (myBixel && (usage > 0) != usingShield) SetShielding(usage > 0);
}

void LightBulbShield::SetShielding(bool up) {
    const bool wasUp = std::exchange(usingShield, up);
    shield->object.SetActive(up);
    reversedShield->object.SetActive(up);
    if (up) {
        sound->Play();
        fuel->Play();
        if (!myBixel->IsMine()) return;
        myBixel->rbMove->SetEnabled(false);
        myBixel->rb->SetVelocity({});
    } else {
        sound->Stop();
        fuel->Stop();
        stopSound->Play();
        if (wasUp && myBixel->IsMine()) myBixel->ResumeWalking();
        // Each machine counts the blows that reach its own bubble, and one that came after the holder had lowered it,
        // before the word did, would cost the bulb a point there for good. The holder's count is the one that
        // decides, so it says what it is; the word comes after the lowering.
        if (wasUp && IsMine() && health > 0) Restate();
    }
}

void LightBulbShield::OnTriggerEnter(Collider& other) {
    if (!usingShield || other.object.tag != StaticStrings::SantaWeapon) return;
    --health;
    ShowPoints();
    if (health <= 0 && myBixel->IsMine()) netView->Call("Destroy", To::All);
}

void LightBulbShield::SyncMe(int value) {
    Item::SyncMe(value);
    ShowPoints();
}

void LightBulbShield::ShowPoints() const {
    const Color color = colors[std::clamp(health, 1, colors.Count()) - 1];
    fuel->tint = color.WithAlpha(1);
    for (const auto& part : {shield, reversedShield, bulb}) part->OwnMaterial().color = color;
}

void LightBulbShield::Drop() {
    SetShielding(false);
    Item::Drop();
}

} // namespace tolvenar
