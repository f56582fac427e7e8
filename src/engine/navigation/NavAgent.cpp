/*
 * Walks an object along a NavRoute while keeping its own position, `feet`, on the mesh. The object
 * stands at `feet` plus Lift, and `shown` remembers where it was last seen, so that a move by
 * other code can be told from the agent's own. Step first takes in such moves, then replans if the
 * destination has crept, walks, shows the result and turns the object. At the start of a link Step
 * does nothing more until CompleteLink.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavRoute.h"
#include "engine/navigation/NavWorld.h"

namespace tolvenar {
namespace {

/// How far the mesh may be from a destination, or from an agent that is enabled: wherever it has landed, it goes on.
constexpr float longestSnap = 40;
/// A destination that creeps is planned for only this often, and one that jumps further at once.
constexpr float replanTime = 0.25f, replanDistance = 8;
// The braking pace sinks towards zero near the goal; this floor keeps the agent moving until it
// gets there.
constexpr float slowestApproach = 1.5f;

} // namespace

// Defined here, as is the destructor, because the header only declares NavRoute and unique_ptr
// needs the whole type.
NavAgent::NavAgent() = default;

NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
    // The route must exist before Land, which resets it; it is then kept while the agent is
    // disabled.
    if (!route) route = std::make_unique<NavRoute>();
    NavWorld::agents.push_back(this);
    velocity = {};
    Land(object.Position(), longestSnap);
}

void NavAgent::OnDisable() {
    std::erase(NavWorld::agents, this);
    hasPath = onMesh = onLink = false;
    status = PathStatus::Complete;
}

void NavAgent::SetUpdatePosition(bool value) {
    // Only a change from off to on lands the agent. During a link that is left to CompleteLink,
    // which places the object at the end.
    if (std::exchange(updatePosition, value) != value && value && IsLive() && !onLink)
        Land(object.Position(), longestSnap);
}

bool NavAgent::Warp(Vec3 point) {
    object.SetPosition(point);
    return IsLive() && Land(point, longestSnap);
}

/// Puts the agent on the mesh near where an object at `point` would stand.
bool NavAgent::Land(Vec3 point, float reach) {
    mesh = NavWorld::MeshFor(size);
    // Noted before the search, so that a failed landing is not tried again each step until the
    // object moves or the mesh changes.
    shown = object.Position();
    const auto place = mesh ? mesh->Nearest(point - Lift(), reach) : std::nullopt;
    onLink = false;
    onMesh = place.has_value();
    if (!onMesh) {
        ResetPath();
        return false;
    }
    route->Reset(*mesh, *place);
    feet = place->position;
    Show();
    // A path that was wanted before the landing is found anew from the new place.
    if (hasPath) Plan();
    return true;
}

void NavAgent::AbsorbWrites() {
    // The second test also lands when the mesh has gone and none replaces it, so that onMesh turns
    // false.
    if (mesh.Get() != NavWorld::MeshFor(size) || (onMesh && !mesh)) {
        Land(object.Position(), longestSnap);
    } else if (mesh && updatePosition && !onLink && Distance(object.Position(), shown) > 1e-3f) {
        // The short reach means that an object lifted well clear of the mesh takes its agent off
        // it and loses the path.
        Land(object.Position(), mesh->settings.height + mesh->settings.radius);
    }
}

void NavAgent::Show() {
    if (!updatePosition) return;
    object.SetPosition(feet + Lift());
    // Reads the position back, so that rounding inside the object does not pass for someone else's
    // write.
    shown = object.Position();
}

bool NavAgent::SetDestination(Vec3 point) {
    if (!IsLive() || !point.IsFinite()) return false;
    AbsorbWrites();
    if (!onMesh) return false;
    destination = point;
    // Replans at once without a path, after a jump of more than 8, or for any change once arrived.
    // Smaller changes wait for the timer in Step.
    if (!hasPath || Distance(point, plannedFor) > replanDistance || (point != plannedFor && HasArrived())) Plan();
    return hasPath;
}

void NavAgent::Plan() {
    plannedFor = destination;
    plannedAt = Time::Now();
    // When this finds nothing, the fallback looks as far sideways but 400 up and down.
    const auto goal = mesh->Nearest(destination, longestSnap);
    // A destination high in the air still gives a direction.
    const auto below = goal ? goal : mesh->Nearest(destination, Vec3{longestSnap, 10 * longestSnap, longestSnap});
    hasPath = below.has_value();
    // A partial path still counts as one and is walked; only Invalid leaves the agent without.
    status = !below ? PathStatus::Invalid : route->Plan(*below) ? PathStatus::Complete : PathStatus::Partial;
}

void NavAgent::ResetPath() {
    hasPath = false;
    status = PathStatus::Complete;
    velocity = {};
}

float NavAgent::RemainingDistance() const {
    if (!hasPath) return 0;
    // The route already stands at the link's far end, so the leap itself has to be added.
    return route->Remaining() + (onLink ? Distance(feet, linkEnd) : 0);
}

bool NavAgent::HasArrived() const { return hasPath ? RemainingDistance() <= stoppingDistance : velocity == Vec3::zero; }

void NavAgent::CompleteLink() {
    if (!std::exchange(onLink, false)) return;
    feet = linkEnd;
    Show();
}

void NavAgent::Step(float seconds) {
    AbsorbWrites();
    if (onLink) return;
    if (hasPath && destination != plannedFor && Time::Now() - plannedAt > replanTime) Plan();
    if (!hasPath || speed <= 0 || HasArrived()) {
        velocity = {};
        return;
    }
    Walk(seconds);
    Show();
    if (updateRotation) Face(seconds);
}

/// The heading turns at once and only the pace has inertia, so that no speed makes an agent overshoot or circle.
void NavAgent::Walk(float seconds) {
    Vec3 heading = (route->Corner() - feet).Flat().Normalized();
    // Averages the old pace with its part along the new heading: from 10, going straight keeps 10,
    // a right angle 5 and a full reversal 0.
    const float kept = (velocity.Length() + Dot(velocity, heading)) / 2; // a sharp turn costs pace
    // The speed from which this acceleration can still stop in the distance left. Step calls Walk
    // only before arrival, so the root is never taken of a negative distance.
    const float braking = std::sqrt(2 * acceleration * (route->Remaining() - stoppingDistance));
    const float pace = std::min({kept + acceleration * seconds, speed, std::max(braking, slowestApproach)});

    constexpr int mostCorners = 3;
    float stride = pace * seconds;
    // One stride may bend round up to three corners; what is left after that is dropped.
    for (int i = 0; i < mostCorners && stride > 0 && !route->IsAtCorner(); ++i) {
        const Vec3 ahead = (route->Corner() - feet).Flat();
        const float length = std::min(stride, ahead.Length());
        heading = ahead.Normalized();
        // Close to a corner the agent ignores the crowd, so that a push cannot make it miss the
        // corner.
        const Vec3 aside = ahead.Length() > 2 * mesh->settings.radius + stride ? Sidestep(heading) : Vec3::zero;
        route->MoveTo(feet + (heading + aside).Normalized() * length, aside != Vec3::zero);
        feet = route->Position();
        stride -= length;
    }
    velocity = heading * pace;
    if (!route->IsAtCorner() || !route->CornerStartsLink()) return;
    // The route moves on to the far end while `feet` stays at the start until CompleteLink.
    onLink = route->CrossLink();
    linkEnd = route->Position();
    if (onLink) velocity = (linkEnd - feet).Flat().Normalized() * pace;
}

/// Only ever across the heading: a crowd bends an agent's way, and cannot stop it.
Vec3 NavAgent::Sidestep(Vec3 heading) const {
    const Vec3 right = Cross(Vec3::up, heading);
    float push = 0;
    for (const NavAgent* other : NavWorld::agents) {
        if (other == this || !other->onMesh || !other->mesh) continue;
        const Vec3 apart = other->feet - feet;
        const float room = mesh->settings.radius + other->mesh->settings.radius;
        const float ahead = Dot(apart, heading), beside = Dot(apart, right);
        // Counts neighbours from half a room behind to three rooms ahead, and within one room
        // sideways and in height.
        if (ahead < -room / 2 || ahead > 3 * room || std::abs(beside) > room || std::abs(apart.y) > room) continue;
        // Pushes away from the neighbour, harder the more it is in line: with a room of 1, one
        // 0.25 to the right pushes 0.75 to the left. Sign(0) is 1, so two agents meeting head-on
        // both go to their own left and part.
        push -= Sign(beside) * (1 - std::abs(beside) / room);
    }
    return right * Clamp(push, -1, 1);
}

void NavAgent::Face(float seconds) {
    const Vec3 forward = object.Forward();
    const float yaw = Degrees(std::atan2(forward.x, forward.z));
    const float turn = DeltaAngle(yaw, Degrees(std::atan2(velocity.x, velocity.z)));
    // Turns of up to 0.1 degrees are left alone, unless the object is pitched: writing a pure yaw
    // sets it upright.
    if (velocity != Vec3::zero && (std::abs(turn) > 0.1f || forward.y != 0))
        object.SetRotation(Quat::Yaw(yaw + MoveTowards(0, turn, angularSpeed * seconds)));
}

} // namespace tolvenar
