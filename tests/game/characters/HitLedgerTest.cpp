#include "game/characters/HitLedger.h"

#include <gtest/gtest.h>

namespace tolvenar {
namespace {

constexpr int alice = 3, bob = 7;

/// Counts the hit here, as dealt for `taken` points.
void Deal(HitLedger& ledger, int sender, int number, int taken) {
    ASSERT_TRUE(ledger.IsNews(sender, number));
    ledger.Count(sender, number);
    ledger.Took(sender, number, taken);
}

TEST(HitLedgerTest, TakesOffWhatCrossedTheOwnersWordAndSkipsWhatTheWordCoveredAhead) {
    HitLedger ledger;
    Deal(ledger, alice, 1, 2);
    Deal(ledger, alice, 2, 2);
    Deal(ledger, bob, 1, 0); // a shield took it
    // The owner had counted Alice's first hit and none of Bob's, and two of Bob's that have not come here yet.
    EXPECT_EQ(ledger.Square(20, {alice, 1}), 18) << "Alice's second crossed the word";
    EXPECT_EQ(ledger.Square(17, {alice, 2, bob, 3}), 17) << "all counted there now";
    EXPECT_FALSE(ledger.IsNews(bob, 3)) << "the word counted it already";
    EXPECT_TRUE(ledger.IsNews(bob, 4));
    EXPECT_EQ(ledger.Square(17, {alice, 2, bob, 3}), 17) << "nothing is taken off twice";
}

TEST(HitLedgerTest, RefusesMalformedCounts) {
    EXPECT_TRUE(HitLedger::IsSane({}));
    EXPECT_TRUE(HitLedger::IsSane({alice, 4}));
    EXPECT_FALSE(HitLedger::IsSane({alice}));
    EXPECT_FALSE(HitLedger::IsSane({alice, -1}));
    EXPECT_FALSE(HitLedger::IsSane({alice, HitLedger::mostHits + 1}));
    EXPECT_FALSE(HitLedger::IsSane(List<int>(2 * HitLedger::mostSenders + 2, 1)));
}

} // namespace
} // namespace tolvenar
