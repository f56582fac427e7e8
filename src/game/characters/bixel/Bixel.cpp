/*
 * Sets a Bixel up on every machine, works out where it aims, and runs its work for each frame.
 * OnCreate records the resting measurements, then OnStart has the owner send Initialize to all,
 * which sets team, skin, camera and health and enters the Bixel in the match. From then on OnFrame
 * animates and reads input for the local human, and OnAfterFrame turns the body and places
 * climbing hands. The owner decides the body's rotation in bodyRotationSync, which is streamed,
 * and the other machines only ease towards it.
 */
#include "game/characters/bixel/Bixel.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Layers.h"
#include "game/characters/CharacterSkinDisplay.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/items/Item.h"
#include "game/match/GameManager.h"
#include "game/match/Match.h"
#include "game/match/MenuManager.h"
#include "game/match/input/Controls.h"
#include "game/match/input/MouseLook.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/screens/select/CharacterDisplay.h"

namespace tolvenar {
namespace {

constexpr float aimRange = 1000;
constexpr float terminalFallSpeed = 60;
constexpr float bodyTurnRate = 5; // per second

} // namespace

Bixel::Bixel() {
    // In the order of the slot constants, so INTERACT has 1 and SUPER has 5.
    cooldownTimes = {2, 2, 2, 2, 1, 5};
    gravity = 70;
}

// The strings are the names that senders pass to netView->Call, as OnStart does with "Initialize",
// so both must change together. Pointers to virtual methods such as AttackOne still reach a
// variant's override.
void Bixel::DeclareCalls(Calls<Bixel>& calls) {
    calls.Inherit<Character>();
    calls.Add("Initialize", &Bixel::Initialize, From::Owner);
    calls.Add("AttackZero", &Bixel::AttackZero, From::Owner);
    calls.Add("AttackOne", &Bixel::AttackOne, From::Owner);
    calls.Add("ShiftMove", &Bixel::ShiftMove, From::Owner);
    calls.Add("JumpMove", &Bixel::JumpMove, From::Owner);
    calls.Add("StartClimbing", &Bixel::StartClimbing, From::Owner);
    calls.Add("StopClimbing", &Bixel::StopClimbing, From::Owner);
    calls.Add("FlipStyle", &Bixel::FlipStyle, From::Owner);
    calls.Add("StartCrawling", &Bixel::StartCrawling, From::Owner);
    calls.Add("StopCrawling", &Bixel::StopCrawling, From::Owner);
    calls.Add("Teleport", &Bixel::Teleport, From::Owner);
    calls.Add("DestroyFireShield", &Bixel::DestroyFireShield, From::Owner);
    calls.Add("Die", &Bixel::Die, From::Owner);
    calls.Add("DisableMe", &Bixel::DisableMe, From::Owner);
    calls.Add("EnableMe", &Bixel::EnableMe, From::Owner);
    calls.Add("SyncBixel", &Bixel::SyncBixel, From::Owner);
    calls.Add("SyncBuff", &Bixel::SyncBuff, From::Owner);
    calls.Add("DieByEaten", &Bixel::DieByEaten, From::Anyone);
    // From the Tank's machine, which each checks.
    calls.Add("ForceInteract", &Bixel::ReceiveForceInteract, From::Anyone);
    calls.Add("Hooked", &Bixel::Hooked, From::Anyone);
    calls.Add("Unhooked", &Bixel::ReceiveUnhooked, From::Anyone);
}

void Bixel::OnCreate() {
    Character::OnCreate();
    mainCol = object.Get<CapsuleCollider>();
    colRad = mainCol->Radius();
    // Taken before a climb can move the hands, as ResetHands puts them back here.
    leftHandStartPos = bodyParts.leftHand->LocalPosition();
    rightHandStartPos = bodyParts.rightHand->LocalPosition();
    netView->Observe(*this);
    DressPools();
}

void Bixel::OnStart() {
    SetPlayersEyes(IsLocalHuman());
    if (!IsMine()) {
        // Only the owner simulates the body; elsewhere forces must not push it.
        rb->SetKinematic(true);
    } else if (isBot) {
        // The owner picks the skin and sends it, so that a bot looks the same on every machine.
        netView->Call("Initialize", To::All, team, Random::Range(0, skins->skins.Count()));
    } else {
        GameManager::instance->SetPreviousPlayedBixel();
        netView->Call("Initialize", To::All, BixelNetworkManager::GetNetworkTeam(),
                      Preferences::GetInt(CharacterDisplay::BixelSkinKey(bixelId)));
    }
}

void Bixel::Initialize(int teamId, int skin) {
    team = teamId;
    // The exchange gives the old value, so only the first call sets the skin; a body that starts
    // again from the pool keeps it.
    if (!std::exchange(alreadySetSkin, true)) {
        // The number comes over the network: -1, or 5 where there are five skins, falls back to 0.
        skinId = skin >= 0 && skin < skins->skins.Count() ? skin : 0;
        skins->SetSkin(skinId);
    }
    DressPools();
    if (IsLocalHuman()) SetUpInGameMenu();
    SetPerspective();
    SetGameModeVariables();
    initialized = true;
    if (isBot) SetEnabled(false);
    Match::Get().AddCharacter(this);
}

void Bixel::MakeBot(int teamId, int newBotId) {
    Character::MakeBot(teamId, newBotId);
    // Refills the health without the checks for synced health or earlier hits that
    // SetGameModeVariables makes.
    health = maxHealth;
    ShowOverheadBar(true);
    ShowNameTag(playerHealth);
}

void Bixel::SetUpInGameMenu() const {
    const GameManager& match = *GameManager::instance;
    MenuManager::instance->EnableUniqueBixelUi();
    ShowOnHud(match.bixelIcons[bixelId], match.bixelIconBGs[bixelId]);
}

void Bixel::SetGameModeVariables() {
    // A joiner may hit a Bixel before the word that sets it up comes, and keeps that hit.
    if (!healthSynced && !HasTakenHits()) health = maxHealth;
    ShowOverheadBar(!IsLocalHuman());
    if (IsLocalHuman())
        ResetHealthOnHud();
    else
        ShowNameTag(playerHealth);
}

void Bixel::ShowOverheadBar(bool shown) const {
    playerHealth->SetEnabled(shown);
    healthBg->SetEnabled(shown);
    playerName->SetEnabled(shown);
}

void Bixel::SetPerspective() {
    mouseL->stopCamMove = false;
    PlaceCamera(1);
    if (heldItem) heldItem->SetPosition();
}

void Bixel::PlaceCamera(float zoom) const {
    cameraPoint->SetLocalPosition(thirdCamPointSpot * zoom);
    cam->object.SetLocalPosition(thirdCamSpot * zoom);
    // Must match the spot just set: AimRay takes a camera nearer than this for one that a wall has
    // pulled in.
    mouseL->camStartPosition = thirdCamSpot * zoom;
}

Vec3 Bixel::GetHitPoint() const { return AimRay(aimRange, aimRange); }

// The miss distance counts from the camera but the ray starts at the Bixel, hence the added
// offset. On foot, with the camera 10 behind and a range of 75, the ray ends 85 from the camera,
// and so does a miss.
Vec3 Bixel::GetHitPoint(float range) const { return AimRay(range, std::abs(thirdCamSpot.z) + range); }

Vec3 Bixel::AimRay(float range, float missDistance) const {
    const Ray view{CameraPosition(), CameraForward()};
    // From beside the Bixel, so that nothing between it and the camera catches the aim. A camera that a wall
    // behind has pulled in is that much nearer the Bixel, or the aim would start past what stands close in front.
    const float pulledIn =
        mouseL ? std::max(0.f, mouseL->camStartPosition.Length() - cam->object.LocalPosition().Length()) : 0;
    const float nominal = std::abs(thirdCamSpot.z) * (IsRiding() ? heldItem->zoomFactor : 1);
    // With a camera spot 10 straight behind, pulled in to 4, the ray starts 4 ahead of the camera
    // instead of 10. The floor of zero keeps it from starting behind the camera.
    const Vec3 origin = view.At(std::max(0.f, nominal - pulledIn));
    // A ride's guns are so far from the line of sight that a shot at what is behind a character would miss.
    const LayerMask seen = IsRiding() ? ~layers::passedByAim | layers::characters : ~layers::passedByAim;
    const auto hit = Physics::Raycast(origin, view.direction, range, seen);
    return hit ? hit.point : view.At(missDistance);
}

void Bixel::ResetHands() const {
    bodyParts.leftHand->SetLocalPose({leftHandStartPos, {}, bodyParts.leftHand->LocalScale()});
    bodyParts.rightHand->SetLocalPose({rightHandStartPos, {}, bodyParts.rightHand->LocalScale()});
}

Vec3 Bixel::MoveDirection() const {
    if (!IsLocalHuman()) return {};
    return (object.Forward() * myInput->forward + object.Right() * myInput->right).Normalized().Flat();
}

void Bixel::ResumeWalking() const {
    // A move may end after its Bixel has died or been caught, and must not give it its legs back
    // then.
    if (!isBot && !IsOutOfAction()) rbMove->SetEnabled(true);
}

void Bixel::JumpMove() {
    anim->SetTrigger(StaticStrings::jump);
    // Every machine that gets the call plays the animation, but only the owner's body is
    // simulated.
    if (IsMine()) rbMove->Jump();
}

void Bixel::OnPhysicsStep() {
    // Gravity stops pulling once the fall reaches 60, which limits the fall but leaves upward
    // speed alone.
    if (IsMine() && rb->Velocity().y > -terminalFallSpeed) rb->AddForce(Vec3::down * gravity);
}

void Bixel::OnFrame() {
    if (heldItem && !heldItem->isVehicle) RotateItem();
    if (!IsLocalHuman()) return;
    UpdateGroundedAnim();
    // A ledge let go of is not caught again on the way past it, but a new leap from the ground may take it again.
    if (rbMove->grounded && !climbing) lastClimbTrigger = nullptr;
    if (!interactables.empty()) UpdatePickupUI(); // one that somebody else takes says no goodbye
    // A disabled Bixel still gets its grounded flag and pick-up display updated above, but neither
    // walks nor acts.
    if (disabled) return;
    // While crawling, writing 0 or 1 here would overwrite the 2 that stands for it.
    if (!crawling) anim->SetInt(StaticStrings::WALKING, MoveDirection() != Vec3::zero && rbMove->grounded ? 1 : 0);
    if (!crawling && !climbing) UpdateMoveSpeed();
    ReadInput();
}

void Bixel::RotateItem() const {
    itemRotator->LookAlong(cameraPoint->Forward());
    const Vec3 angles = itemRotator->LocalEuler();
    // Upward tilts read as 270 to 360 and downward ones as 0 to 90: 30 degrees up reads 330 and
    // stays, 20 down reads 20 and is levelled.
    if (angles.x < 270) itemRotator->SetLocalEuler(angles.WithX(0));
}

void Bixel::UpdateGroundedAnim() const {
    // A crawler counts as grounded whatever the walker says, and a rider otherwise does not.
    anim->SetBool(StaticStrings::isGrounded, crawling || (rbMove->grounded && !IsRiding()));
}

void Bixel::UpdateMoveSpeed() {
    // Stays true after the button is released until the attack animation ends, so the speed does
    // not jump back in mid-blow. TurnInnerBody reads it later in the frame to face the aim.
    autoing = myInput->attackLeft || anim->IsInState(attackLayer, StaticStrings::AttackRight) ||
              anim->IsInState(attackLayer, StaticStrings::AttackLeft);
    if (autoing)
        rbMove->SetAttackSpeed();
    else
        rbMove->SetNormalSpeed();
}

void Bixel::OnAfterFrame() {
    if (climbing) {
        bodyParts.leftHand->MoveTo(leftHandClimbPos, handClimbRot);
        bodyParts.rightHand->MoveTo(rightHandClimbPos, handClimbRot);
    }
    if (IsRiding()) return; // the ride poses the body
    if (!IsMine())
        EaseInnerBody();
    else if (!climbing)
        TurnInnerBody();
}

void Bixel::TurnInnerBody() {
    // The rotation is relative to the character, so identity faces the way it faces, and input
    // straight to the right turns the body a quarter turn. Without input the last rotation stands.
    if (autoing || lookForward)
        bodyRotationSync = Quat::identity;
    else if (MoveDirection() != Vec3::zero)
        bodyRotationSync = Quat::LookRotation(myInput->movementVector);
    else
        return;
    EaseInnerBody();
    // The item hangs on the body and follows it between attacks. This comes after the easing, to
    // use this frame's rotation; during an attack the aim set by RotateItem is kept.
    if (!autoing) itemRotator->SetRotation(GetInnerBody().Rotation());
}

void Bixel::EaseInnerBody() const {
    // A flip turns the body itself, and easing would pull against it.
    if (flip) return;
    SceneObject& body = GetInnerBody();
    // Covers a share of the remaining turn: at 0.02 seconds a frame, a tenth.
    body.SetLocalRotation(Lerp(body.LocalRotation(), bodyRotationSync, bodyTurnRate * Time::Delta()));
}

void Bixel::OnTriggerEnter(Collider& other) {
    if (!IsLocalHuman() || IsRiding() || IsOutOfAction()) return;
    const std::string& tag = other.object.tag;
    if (tag == StaticStrings::Interact)
        ComeIntoReach(other);
    else if (tag == StaticStrings::Climbable)
        ReachForLedge(other);
    else if (tag == StaticStrings::Crawlable)
        EnterCrawlSpace(other);
}

void Bixel::OnTriggerExit(Collider& other) {
    // Unlike entering, leaving counts even while riding or out of action, or volumes left behind
    // would stay listed as in reach.
    if (!IsLocalHuman()) return;
    if (other.object.tag == StaticStrings::Interact)
        LeaveReach(other);
    else if (other.object.tag == StaticStrings::Crawlable)
        LeaveCrawlSpace(other);
}

} // namespace tolvenar
