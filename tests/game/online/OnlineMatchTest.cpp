#include "support/OnlineTest.h"

namespace tolvenar {
namespace {

using OnlineMatchTest = OnlineTest;

TEST_F(OnlineMatchTest, AGuestRunsAndIsHitAndALateJoinerSeesTheSame) {
    StartOnline({.seats = {{.team = 0}, {.team = 1}}});
    const Vec3 start = CharacterOf(1)->object.Position();
    On(1, [this] {
        Hold(Key::W);
        RunFor(1);
        Release(Key::W);
    });
    CharacterOf(1)->SendHit(3, start, {}, IdOf(0));
    const int joiner = JoinLate();

    ExpectAgreement();
    EXPECT_GT(Distance(CharacterOf(1)->object.Position(), start), 20);
    EXPECT_EQ(On(joiner, [id = IdOf(1)] { return NetworkView::Find<Character>(id)->health; }), 17);
}

} // namespace
} // namespace tolvenar
