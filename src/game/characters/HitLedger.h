#pragma once

#include "engine/core/List.h"

#include <deque>
#include <map>

namespace tolvenar {

/// The hits on one thing that this machine has counted, so that the owner's word on its health can be squared with the
/// hits that crossed it on the way. Every sender numbers its own hits on the thing, and the service passes each
/// sender's calls on in the order sent, so a number says which of that sender's hits a count covers.
class HitLedger {
public:
    /// The longest word: one pair of sender and number for each player who has ever hit the thing.
    static constexpr int mostSenders = 64;
    /// More hits than a thing could take in any match.
    static constexpr int mostHits = 1'000'000'000;

    static bool IsSaneNumber(int number) { return number >= 0 && number <= mostHits; }

    /// For this machine's next hit.
    int NextNumber() const;
    /// False for a hit that a word of the owner's, which overtook it, has counted already.
    bool IsNews(int sender, int number) const;
    /// Notes a hit, before it is dealt, as dealing it may deal another.
    void Count(int sender, int number);
    /// Notes the points that it took here, which a shield or a death may have made other than its amount.
    void Took(int sender, int number, int taken);
    /// What has been counted here, as pairs of sender and number.
    List<int> Counted() const;
    bool HasCounted() const { return !counted.empty(); }
    /// Whether a count from another machine can be squared with this one.
    static bool IsSane(const List<int>& count);
    /// The owner's health, less what the hits that were counted here but not there took here. Those that were counted
    /// there and have not come here yet will not be counted again.
    int Square(int ownersHealth, const List<int>& ownersCount);

private:
    struct Hit {
        int sender, number, taken;
    };
    static constexpr std::size_t mostRemembered = 64;

    std::map<int, int> counted; // by sender: the highest number covered
    std::deque<Hit> uncertain;  // counted here, and perhaps not by the owner
};

} // namespace tolvenar
