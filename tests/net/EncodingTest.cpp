#include "engine/animation/Animator.h"
#include "net/client/AnimatorSync.h"
#include "net/client/NetworkView.h"
#include "net/protocol/DatagramFilter.h"
#include "net/protocol/PlainText.h"
#include "net/protocol/Wire.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

template <class T>
T Streamed(T value) {
    Bytes bytes;
    WireWriter out(bytes);
    StateStream(out).Sync(value);
    WireReader in(bytes);
    T received{};
    StateStream(in).Sync(received);
    return received;
}

TEST(StateStream, KeepsItsPromisedPrecision) {
    for (int i = 0; i < 2000; ++i) {
        const Vec3 angles{i * 37 % 360, i * 11.3, i * 5 % 360};
        EXPECT_LT(Angle(Streamed(Quat::Euler(angles)), Quat::Euler(angles)), 0.25f) << i;
        EXPECT_TRUE(IsNear(Streamed(angles * -0.37f), angles * -0.37f, 0.03f));
        EXPECT_LT(Angle(Streamed(Quat::Yaw(-angles.y)), Quat::Yaw(-angles.y)), 0.25f) << i;
    }
    EXPECT_EQ(Streamed(Quat::identity), Quat::identity);
    EXPECT_EQ(Streamed(Quat{NAN, 0, 0, 0}), Quat::identity);
    EXPECT_TRUE(IsNear(Streamed(Vec3{NAN, -10000, INFINITY}), {0, -10000, 1e6}));
}

using AnimatorSyncTest = EngineTest;

TEST_F(AnimatorSyncTest, CarriesParametersAndTriggeredStates) {
    const auto puppet = []() -> SceneObject& {
        SceneObject& object = SceneObject::Create("Puppet");
        Animate(object, [](AnimatorController& moves) {
            moves.Rest(Clip());
            moves.While(Equals("Walking", 1), Clip(1));
            moves.Layer(1).On("Punch", Clip(1));
        });
        object.Add<NetworkView>();
        object.Add<AnimatorSync>();
        return object;
    };
    SceneObject &mine = puppet(), &copy = puppet();
    mine.Get<Animator>()->SetInt("Walking", 1);
    mine.Get<Animator>()->SetTrigger("Punch");
    RunFrames(2);

    Bytes bytes;
    WireWriter out(bytes);
    StateStream writing(out);
    mine.Get<AnimatorSync>()->OnSerializeState(writing);
    WireReader in(bytes);
    StateStream reading(in);
    copy.Get<AnimatorSync>()->OnSerializeState(reading);
    EXPECT_EQ(copy.Get<Animator>()->GetInt("Walking"), 1);
    EXPECT_EQ(copy.Get<Animator>()->CurrentState(1), "Punch");
}

TEST(DatagramFilter, LetsNoFragmentThroughWhereverItHides) {
    const Bytes header{0, 1, 0, 0, 0, 0}, reliable{0x86, 0, 0, 1, 0, 2, 'h', 'i'};
    Bytes fragment(25, 1); // one byte, of allegedly millions of fragments
    fragment[0] = 0x88;
    fragment[6] = 0;
    const auto accepts = [](std::initializer_list<Bytes> pieces) {
        Bytes datagram;
        for (const Bytes& piece : pieces) WireWriter(datagram).Raw(piece);
        return IsAcceptableDatagram(datagram);
    };
    EXPECT_TRUE(accepts({header, reliable, reliable}));
    EXPECT_FALSE(accepts({header, fragment}));
    EXPECT_FALSE(accepts({header, reliable, fragment}));
    EXPECT_FALSE(accepts({header, {0x86, 0, 0, 1, 0, 9, 'h', 'i'}}));
}

TEST(PlainText, KeepsOnlyWholePrintableCharacters) {
    EXPECT_EQ(PlainText("Zoë ☃\r\n\x1b[0m\u202e!", 99), "Zoë ☃[0m!");
    EXPECT_EQ(PlainText("a\xC0\x80\xED\xA0\x80\xFF"
                        "b\xE2\x98",
                        99),
              "ab");
    EXPECT_EQ(PlainText("ab☃", 4), "ab");
}

} // namespace
} // namespace tolvenar
