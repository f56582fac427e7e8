#include "Probe.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

enum class Flavour { Mint, Toffee };

class FancyProbe : public Probe {
public:
    bool welcoming = false;

    static void DeclareCalls(Calls<FancyProbe>& calls) {
        calls.Inherit<Probe>();
        calls.Add("Count", Overload<int>(&FancyProbe::Count), From::Anyone);
        calls.Add("Count", Overload<int, int>(&FancyProbe::Count), From::Anyone);
        calls.Add("Everything", &FancyProbe::Everything, From::Anyone);
        calls.Add("Later", &FancyProbe::Later, From::Anyone);
        calls.Add("Knock", &FancyProbe::Note, &FancyProbe::Welcomes);
        calls.Ignore("Shrug");
    }

private:
    bool Welcomes(const CallSender& sender) const { return welcoming && sender.player.IsLocal(); }
    void Note(const std::string& text) override { notes.Add("fancy " + text); }
    void Count(int a) { notes.Add(fmt::format("one {}", a)); }
    void Count(int a, int b) { notes.Add(fmt::format("two {} {}", a, b)); }
    void Everything(Flavour flavour, bool flag, float real, Vec3 vector, Quat turn, const List<int>& list,
                    Player player) {
        notes.Add(fmt::format("{} {} {} {} {} {} {}", flavour == Flavour::Toffee, flag, real, vector.z, turn.y,
                              fmt::join(list, "/"), player.NickName()));
    }
    Routine Later(std::string text) {
        co_await Seconds(1);
        notes.Add(text);
    }
};

class Offline : public EngineTest {
protected:
    Offline() {
        Network::SetOffline(true);
        Network::CreateRoom("Bots");
        probe.events.clear();
    }

    Probe& probe = Probe::Create(1);
    NetworkView& view = *probe.view;
};

TEST_F(Offline, EachTargetRunsHereAtItsOwnTime) {
    view.Call("Note", To::AllThroughServer, "through the server");
    view.Call("Note", To::Others, "others");
    view.Call("Note", To::All, "all");
    view.Call("Note", To::AllBuffered, "buffered");
    view.Call("Note", To::Master, "master");
    view.Call("Note", Network::LocalPlayer(), "myself");
    view.Call("Note", Player(), "nobody");
    EXPECT_THAT(probe.notes, ElementsAre("all", "buffered", "master", "myself"));
    RunFrames(2);
    EXPECT_THAT(probe.notes, ElementsAre("all", "buffered", "master", "myself", "through the server"));
}

TEST_F(Offline, CallsGoByNameAndTypesToEveryComponentEvenOfAnInactiveObject) {
    FancyProbe& fancy = probe.object.Add<FancyProbe>();
    view.Call("Later", To::All, "later");
    RunFor(1.1f);
    probe.object.SetActive(false);
    Network::SetNickName("Ann\n");
    view.Call("Note", To::All, "note");
    view.Call("Count", To::All, 1);
    view.Call("Count", To::All, 2, 3);
    view.Call("Knock", To::All, "refused");
    fancy.welcoming = true;
    view.Call("Knock", To::All, "knock");
    view.Call("Shrug", To::All, 4);
    view.Call("Everything", To::AllThroughServer, Flavour::Toffee, true, 0.1f, Vec3{1, 2, -3.5}, Quat{0, 1, 0, 0},
              List<int>{-1, 2'000'000'000}, Network::LocalPlayer());
    RunFrames(1);
    EXPECT_THAT(probe.notes, ElementsAre("note"));
    EXPECT_THAT(fancy.notes, ElementsAre("later", "fancy note", "one 1", "two 2 3", "fancy knock",
                                         "true true 0.1 -3.5 1 -1/2000000000 Ann"));
    EXPECT_EQ(Network::Stats().refusedCalls, 1);
}

TEST_F(Offline, MistakenCallsAreErrorsAndRunNothing) {
    FancyProbe& fancy = probe.object.Add<FancyProbe>();
    view.Call("Count", To::All, 1.f);
    view.Call("Missing", To::All);
    view.Call("Everything", To::All, 0, true, NAN, Vec3(), Quat(), List<int>(), Player());
    view.Call("Note", To::All, std::string(5000, 'x'));
    expectedErrors = 4;
    EXPECT_THAT(fancy.notes, IsEmpty());
    EXPECT_THROW(Probe::Create(1), std::invalid_argument);
}

TEST_F(Offline, ANewRoomReplacesTheOpenOneAndOnlyFixedViewsSurvive) {
    const Ref<Probe> spawned = Probe::Create(Network::AllocateViewId());
    view.Call("Note", To::AllThroughServer, "for the old room");
    Network::SetPlayerProperties({{"t", 1}, {"team", "bixel"}});
    Network::PauseDispatch(true);
    Network::CreateRoom("SinglePlayer");
    EXPECT_THAT(probe.events, ElementsAre("left", "joined SinglePlayer"));
    Network::PauseDispatch(false);
    RunFrames(2);
    EXPECT_FALSE(spawned);
    EXPECT_TRUE(view.IsMine());
    EXPECT_THAT(probe.notes, IsEmpty());
    Network::RemovePlayerProperty("t");
    EXPECT_EQ(Network::LocalPlayer().GetInt("t"), -1);
    EXPECT_EQ(Network::LocalPlayer().GetText("team"), "bixel");
    EXPECT_FALSE(Network::IsConnected());
}

TEST_F(Offline, SceneViewsKeepTheirIdsAndOnlyKeptObjectsHearCallbacksWhileInactive) {
    Ref<Probe> inMap;
    const SceneStep build = [&](Scene& scene) {
        SceneObject& object = scene.Add("Hidden");
        object.SetActive(false);
        Probe::Build(object);
        inMap = object.Get<Probe>();
    };
    Scenes::Register("Map", {build});
    Scenes::Register("Menu", {build});
    probe.object.KeepAcrossScenes();
    probe.object.SetActive(false);

    List<int> ids;
    for (const char* scene : {"Map", "Menu", "Map"}) {
        Scenes::LoadNow(scene);
        ids.Add(inMap->view->Id());
    }
    EXPECT_EQ(ids[0], ids[2]);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_EQ(NetworkView::Find<Probe>(ids[0]), inMap);

    Network::LeaveRoom();
    EXPECT_THAT(probe.events, ElementsAre("left"));
    EXPECT_THAT(inMap->events, IsEmpty());
}

} // namespace
} // namespace tolvenar
