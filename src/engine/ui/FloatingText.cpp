/*
 * Keeps one shared, bounded list of floating texts, dropping the expired whenever it is read or
 * added to.
 */
#include "engine/ui/FloatingText.h"

#include "engine/core/Time.h"

namespace tolvenar {
namespace {

constexpr int mostShown = 48;

List<FloatingText> showing;

} // namespace

void FloatingText::Show(FloatingText floating) {
    // Counting through `Showing` prunes first, so the oldest gives way only while 48 are still
    // alive.
    if (Showing().Count() == mostShown) showing.RemoveAt(0);
    floating.shownAt = Time::Now();
    showing.Add(std::move(floating));
}

const List<FloatingText>& FloatingText::Showing() {
    showing.RemoveIf([](const FloatingText& floating) { return Time::Now() - floating.shownAt >= lifetime; });
    return showing;
}

void FloatingText::Clear() { showing.clear(); }

} // namespace tolvenar
