#include "support/PlayTest.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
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

Vec3 PlayTest::Eye() {
    const SceneObject& camera = Human()->cam->object;
    const Ref<SceneObject> pivot = camera.Parent(); // none while the camera is let go, as when eaten
    return pivot ? pivot->Position() : camera.Position();
}

void PlayTest::Stand(Character& character, Vec3 spot) {
    character.object.SetPosition(spot + Vec3::up * character.agent->baseOffset);
}

namespace {

/// From where the crosshair looks to where it should.
Vec2 TurnTo(const Character& player, Vec3 eye, Vec3 point) {
    const Vec3 now = Quat::LookRotation(player.CameraForward()).EulerAngles();
    const Vec3 wanted = Quat::LookRotation(point - eye).EulerAngles();
    return {DeltaAngle(now.y, wanted.y), DeltaAngle(wanted.x, now.x)};
}

} // namespace

float PlayTest::DegreesPerPixel() {
    if (degreesPerPixel == 0) {
        MoveMouseBy({1, 0});
        degreesPerPixel = Human()->myInput->yRot; // none while the input is frozen: try again later
    }
    return degreesPerPixel;
}

void PlayTest::AimAt(Vec3 point) {
    const Character& player = *Human();
    MoveMouseBy({1, 0});
    const float perPixel = player.myInput->yRot;
    for (int round = 0; round < 4;
         ++round) { // the camera swings round the character, so each turn spoils the next a little
        RunFrames(12);
        const Vec2 turn = TurnTo(player, Eye(), point);
        if (turn.Length() < 0.3f) return;
        MoveMouseBy(turn / perPixel);
    }
}

float PlayTest::FlickTowards(Vec3 point) {
    constexpr float slowest = 0.5f; // degrees; a hand leaves a smaller turn alone
    if (!Human()) return 0;         // gone in the frames that the last key took
    const Vec2 turn = TurnTo(*Human(), Eye(), point);
    if (turn.Length() > slowest && DegreesPerPixel() != 0) MoveMouseBy(turn / DegreesPerPixel());
    return turn.Length();
}

bool PlayTest::WalkTo(Vec3 point, float within, float limit) {
    const Ref<Character> player = Human();
    AimAt(point.WithY(Eye().y));
    Hold(Key::W);
    const auto arrived = [&] { return player && (player->object.Position() - point).Flat().Length() <= within; };
    const bool ended = RunUntil([&] { return !player || arrived(); }, limit); // the player may be gone on the way
    Release(Key::W);
    return ended && player;
}

bool PlayTest::StepTowards(Vec3 point) {
    constexpr float reached = 1.5f, leapHeight = 1.2f;
    if (!Human()) return false; // gone in the frames that the last key took
    const Character& player = *Human();
    const Vec3 feet = player.object.Position() - Vec3::up * player.agent->baseOffset;
    const List<Vec3> way = Navigation::Way(feet, point, player.agent->size);
    Vec3 corner = way.empty() ? point : way.back(); // straight on, off the mesh
    for (const Vec3 next : way)
        if ((next - feet).Flat().Length() > reached) {
            corner = next;
            break;
        }
    FlickTowards(corner.WithY(player.CameraPosition().y));
    if (corner.y - feet.y > leapHeight) Press(Key::Space);
    return !way.empty();
}

} // namespace tolvenar
