/*
 * Small components that set up a scene, each acting on its own when the engine or a control calls
 * it.
 */
#include "game/world/setup/SceneSetup.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Cursor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "game/match/GameManager.h"

namespace tolvenar {

void SetMapDynamic::OnCreate() {
    // Without a game manager at this moment the map is not set, and nothing tries again later.
    if (GameManager::instance) GameManager::instance->SetMapHard(map);
}

void SetRenderOrder::OnStart() { object.Get<Canvas>()->order = order; }

void SetInputFieldValue::Set(int value) const { myField->SetValue(value); }

void PlayExplosionForce::OnEnable() {
    // A body may have several colliders in the sphere. The list lets it be pushed once, not once
    // for each collider.
    List<Ref<RigidBody>> pushed;
    for (const auto& collider : Physics::OverlapSphere(object.Position(), radius))
        if (const auto body = collider->Body(); body && pushed.AddOnce(body))
            body->AddExplosionForce(explosionForce, object.Position(), radius, 1, ForceMode::Impulse);
}

void ChangeMouse::MouseEnter() {
    // Built at the first call and then reused: 64 opaque black pixels, four bytes each.
    static const Picture black([] {
        constexpr int side = 8;
        Pixels pixels{side, side};
        for (int i = 0; i < side * side; ++i) pixels.rgba.insert(pixels.rgba.end(), {0, 0, 0, 255});
        return pixels;
    });
    Cursor::SetPicture(black);
}

void ChangeMouse::MouseExit() { Cursor::SetPicture({}); }

} // namespace tolvenar
