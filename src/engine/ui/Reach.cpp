/*
 * Surveys the canvases once on construction and answers from that snapshot, so a Reach goes stale
 * when the UI changes. Pointer lookups search the targets from the top down. Selection moves go
 * through Cheapest, which differs only in the cost it is given.
 */
#include "engine/ui/Reach.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiWalk.h"

#include <algorithm>

namespace tolvenar {
namespace {

constexpr float never = 1e30f;

float Extent(const Area& area, Vec2 axis) { return std::abs(Dot(area.Size(), axis)); }

} // namespace

bool Reach::Target::CanHoldSelection() const { return control && control->navigable && control->IsUsable(); }

Reach::Reach() {
    WalkCanvases([this](SceneObject& object, const UiNode& node) {
        if (const auto found = object.Get<FocusScope>(); found && found->IsLive()) {
            scope = found;
            // Drops everything drawn before the modal scope. A later scope that is not modal takes
            // over `scope` but leaves those targets in place.
            if (scope->modal) targets.clear();
        }
        if (object.Get<UiHandler>())
            targets.push_back({object, object.Get<Selectable>(), node.frame.OnScreen(), node.clip});
    });
}

Ref<SceneObject> Reach::At(Vec2 pixel) const {
    for (auto target = targets.rbegin(); target != targets.rend(); ++target)
        if (target->area.Within(target->clip).Contains(pixel)) return target->object;
    return {};
}

const Reach::Target* Reach::Find(const Ref<Selectable>& control) const {
    const auto found = std::ranges::find(targets, control, &Target::control);
    return control && found != targets.end() ? &*found : nullptr;
}

Ref<Selectable> Reach::Cheapest(const std::function<float(const Area&)>& cost) const {
    Ref<Selectable> best;
    float lowest = never;
    for (const Target& target : targets) {
        const float own = target.CanHoldSelection() ? cost(target.area) : never;
        // The strict comparison lets the earliest drawn control win a tie and keeps a cost of
        // `never` from winning, so the result is null when nothing qualifies.
        if (own < lowest) lowest = own, best = target.control;
    }
    return best;
}

Ref<Selectable> Reach::First() const {
    // The remembered spot comes before `firstSelected`. Without either, the constant cost picks
    // the first usable control in drawing order.
    if (scope && scope->lastSpot)
        return Cheapest([this](const Area& area) { return (area.Center() - *scope->lastSpot).Length(); });
    const Target* first = scope ? Find(scope->firstSelected) : nullptr;
    return first && first->CanHoldSelection() ? first->control : Cheapest([](const Area&) { return 0.f; });
}

Ref<Selectable> Reach::Next(const Area& from, Vec2 direction) const {
    // A control in line wins over a nearer one that lies off to the side.
    constexpr float asideWeight = 4, offCenterWeight = 0.1f, allowedOverlap = 0.3f;
    // Swapping the components gives the perpendicular axis for the four directions; its sign is
    // irrelevant, as only absolute values are used.
    const Vec2 across{direction.y, direction.x};
    return Cheapest([&](const Area& to) {
        const Vec2 offset = to.Center() - from.Center();
        const float gap = Dot(offset, direction) - (Extent(from, direction) + Extent(to, direction)) / 2;
        // This also rules out the starting control itself: with an extent of 40 its gap is -40,
        // below the allowed -12.
        if (gap < -allowedOverlap * std::min(Extent(from, direction), Extent(to, direction))) return never;
        const float offCenter = std::abs(Dot(offset, across));
        const float aside = std::max(offCenter - (Extent(from, across) + Extent(to, across)) / 2, 0.f);
        // Between controls 40 wide and high, one in line with a gap of 60 costs 60. One with a gap
        // of 10 but 60 off center costs 10 + 4 * 20 + 6 = 96 and loses.
        return gap + asideWeight * aside + offCenterWeight * offCenter;
    });
}

} // namespace tolvenar
