/*
 * Keeps the highest hit number counted here for each sender, and a queue of recent hits that the
 * owner may not have counted yet. Count must come before Took, which fills in the points of a hit
 * already queued. Square then takes the owner's word, drops the queued hits that it covers and
 * lowers the health by the rest.
 */
#include "game/characters/HitLedger.h"

#include "net/client/Network.h"
#include "net/client/Player.h"

#include <algorithm>

namespace tolvenar {

int HitLedger::NextNumber() const {
    const auto mine = counted.find(Network::LocalPlayer().Id());
    // Capped before the one is added, so the sum cannot overflow: after 7 comes 8, and after
    // mostHits comes mostHits again.
    return std::min(mine == counted.end() ? 0 : mine->second, mostHits - 1) + 1;
}

bool HitLedger::IsNews(int sender, int number) const {
    const auto highest = counted.find(sender);
    return highest == counted.end() || number > highest->second;
}

void HitLedger::Count(int sender, int number) {
    counted[sender] = number;
    uncertain.push_back({sender, number, 0});
    if (uncertain.size() > mostRemembered) uncertain.pop_front(); // no word has come for long: it is long settled
}

void HitLedger::Took(int sender, int number, int taken) {
    const auto hit = std::ranges::find_if(uncertain.rbegin(), uncertain.rend(), [&](const Hit& noted) {
        return noted.sender == sender && noted.number == number;
    });
    if (hit != uncertain.rend()) hit->taken = taken;
}

List<int> HitLedger::Counted() const {
    List<int> pairs;
    for (const auto& [sender, number] : counted) {
        if (pairs.Count() == 2 * mostSenders) break;
        pairs.Add(sender);
        pairs.Add(number);
    }
    return pairs;
}

bool HitLedger::IsSane(const List<int>& count) {
    return count.Count() % 2 == 0 && count.Count() <= 2 * mostSenders && std::ranges::all_of(count, IsSaneNumber);
}

int HitLedger::Square(int ownersHealth, const List<int>& ownersCount) {
    std::map<int, int> theirs;
    for (int i = 0; i + 1 < ownersCount.Count(); i += 2) theirs[ownersCount[i]] = ownersCount[i + 1];
    int notCountedThere = 0;
    // With health 80 and a word that covers sender 3 up to 5, a queued hit 5 is erased, while a
    // hit 6 that took 15 stays queued and makes the result 65.
    std::erase_if(uncertain, [&](const Hit& hit) {
        const auto found = theirs.find(hit.sender);
        const bool countedThere = found != theirs.end() && hit.number <= found->second;
        if (!countedThere) notCountedThere += hit.taken;
        return countedThere;
    });
    // An older word must not lower a number that has already been counted here.
    for (const auto& [sender, number] : theirs) counted[sender] = std::max(counted[sender], number);
    return ownersHealth - notCountedThere;
}

} // namespace tolvenar
