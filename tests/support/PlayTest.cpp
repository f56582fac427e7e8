#include "support/PlayTest.h"

#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "game/match/input/Controls.h"

namespace tolvenar {

Bixel& PlayTest::PlayBixel(int variant, ModeId mode, int enemies) {
    OpenBotLobby(mode, enemies);
    Manager().selectedBixel = variant;
    Manager().botAmount = 1;
    StartFromLobby();
    SetTheStage();
    return *Human().As<Bixel>();
}

Santa& PlayTest::PlaySanta(int variant, int enemies) {
    OpenBotLobby(ModeId::Classic, enemies, 1);
    Manager().selectedSanta = variant;
    Manager().botAmount = 1;
    StartFromLobby();
    SetTheStage();
    return *Human().As<Santa>();
}

void PlayTest::SetTheStage() {
    HaltBots();
    for (const auto& character : Manager().LivingCharacters())
        Stand(*character, character->isBot ? Vec3{20 * character->botId - 60, 0, 110} : Vec3::zero);
    RunFor(0.2f);
}

void PlayTest::Stand(Character& character, Vec3 spot) {
    character.object.SetPosition(spot + Vec3::up * character.agent->baseOffset);
}

void PlayTest::AimAt(Vec3 point) {
    const Character& player = *Human();
    MoveMouseBy({1, 0});
    const float degreesPerPixel = player.myInput->yRot;
    for (int round = 0; round < 4;
         ++round) { // the camera swings round the character, so each turn spoils the next a little
        RunFrames(12);
        const Vec3 now = Quat::LookRotation(player.CameraForward()).EulerAngles();
        const Vec3 wanted = Quat::LookRotation(point - player.cam->object.Parent()->Position()).EulerAngles();
        const Vec2 turn{DeltaAngle(now.y, wanted.y), DeltaAngle(wanted.x, now.x)};
        if (turn.Length() < 0.3f) return;
        MoveMouseBy(turn / degreesPerPixel);
    }
}

bool PlayTest::WalkTo(Vec3 point, float within, float limit) {
    const Ref<Character> player = Human();
    AimAt(point.WithY(player->cam->object.Parent()->Position().y));
    Hold(Key::W);
    const auto arrived = [&] { return player && (player->object.Position() - point).Flat().Length() <= within; };
    const bool ended = RunUntil([&] { return !player || arrived(); }, limit); // the player may be gone on the way
    Release(Key::W);
    return ended && player;
}

} // namespace tolvenar
