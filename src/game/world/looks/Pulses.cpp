/*
 * Both pulses read Time::Now instead of a timer of their own, so components with the same
 * timeFrame swing in step.
 */
#include "game/world/looks/Pulses.h"

#include "engine/ui/Image.h"

namespace tolvenar {

void LerpColor::OnFrame() { i->color = Lerp(start, finish, PingPong(Time::Now(), timeFrame) / timeFrame); }

void LerpColor::OnDisable() {
    if (i) i->color = start;
}

void LerpScale::OnFrame() { t->SetLocalScale(Lerp(start, finish, PingPong(Time::Now(), timeFrame))); }

void LerpScale::OnDisable() {
    if (t) t->SetLocalScale(start);
}

} // namespace tolvenar
