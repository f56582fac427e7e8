/*
 * Carries calls between this machine's views and the room. Send encodes a call for the service and
 * also runs it here when this machine is among the receivers. Receive runs what comes in, and
 * holds a buffered call that cannot run yet until ReleaseHeld finds it ready. Both lead to Run,
 * which looks for handlers on the view's object and checks the sender against each. Making an
 * object is a buffered call too, on view id 0: it is held in the same way, but ends in TryCreate.
 */
#include "net/client/detail/CallRouter.h"

#include "engine/scene/Scenes.h"
#include "net/client/detail/CallPayload.h"
#include "net/client/detail/Client.h"
#include "net/protocol/ViewIds.h"

namespace tolvenar {
namespace {

using Type = CallValue::Type;

constexpr std::size_t mostHeldCalls = 1024;
constexpr std::size_t mostComplaints = 256;
/// One who lost a race sends a few calls before it hears so. Answering every one of a stream of them would have this
/// machine send as much as the sender does, on top of its own play, until the service dropped it for that.
constexpr double refusalAnswersPerSecond = 5, refusalAnswersAtOnce = 20;

constexpr int creationView = 0;
/// The scene, the template's name, its pose and its view ids.
constexpr Type creationParameters[] = {Type::Text, Type::Text, Type::Vector, Type::Rotation, Type::IntList};

bool MaySend(const CallDeclaration& call, const Component& component, const CallSender& sender) {
    if (call.rule) return (component.*call.rule)(sender);
    switch (call.from) {
    case From::Owner: return sender.isOwner;
    case From::Master: return sender.isMaster;
    case From::OwnerOrMaster: return sender.isOwner || sender.isMaster;
    case From::Anyone: break;
    }
    return true;
}

std::string DescribeCall(std::string_view name, std::span<const CallValue> arguments) {
    // Indexed by the number of the type, so the names must keep the order of CallValue::Type.
    constexpr const char* typeNames[] = {"", "int", "bool", "float", "text", "Vec3", "Quat", "List<int>", "Player"};
    std::vector<const char*> types;
    for (const CallValue& argument : arguments) types.push_back(typeNames[static_cast<int>(argument.type)]);
    return fmt::format("{}({})", name, fmt::join(types, ", "));
}

SceneObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation, const List<int>& ids) {
    SceneObject& object = recipe.Create(position, rotation);
    const auto views = object.GetAllInChildren<NetworkView>(Search::All);
    // Views are paired with ids by their order in the object, which must be the same on every
    // machine for a view to get the same id there. Views beyond the ids keep none.
    for (int i = 0; i < std::min(views.Count(), ids.Count()); ++i) views[i]->SetId(ids[i]);
    return object;
}

} // namespace

void CallRouter::Send(NetworkView& view, std::string_view name, To to, const Player& receiver,
                      std::span<const CallValue> arguments) {
    const std::uint32_t key = CallTable::KeyOf(name);
    if (!client.roster.InRoom()) return Log::Info("\"{}\" was not sent: there is no room", name);
    if (view.Id() != 0 && client.views.Find(view.Id()) != &view) return; // swept away, and gone by the frame's end

    Bytes payload;
    try {
        payload = CallPayload::Encode(key, arguments);
    } catch (const ProtocolError& error) {
        return Log::Error("\"{}\" was not sent on \"{}\": {}", name, view.object.name, error.what());
    }

    // A call to the local player, or to the master while this is the master, stays off the
    // network. One to another player comes with To::Others from NetworkView, so it does not run
    // here as well.
    const bool onlyHere = receiver ? receiver == client.roster.Local() : to == To::Master && client.roster.IsMaster();
    if (view.Id() == 0 && client.mode != Client::Mode::Offline)
        Log::Error("\"{}\" reaches no other machine: the view of \"{}\" has no id", name, view.object.name);
    if (view.Id() != 0 && !onlyHere) client.Send(messages::SendCall{to, receiver.Id(), view.Id(), std::move(payload)});
    if (onlyHere || to == To::All || to == To::AllBuffered)
        Run(view, key, name, {client.roster.Local(), client.roster.IsMaster(), view.IsMine()}, arguments);
}

void CallRouter::Receive(messages::Call call) {
    if (TryDeliver(call)) return;
    if (!(call.flags & messages::Call::Buffered)) {
        ++client.stats.unknownViewCalls;
        return;
    }
    if (held.size() == mostHeldCalls) {
        // As at the service, one who floods pushes out his own calls first.
        const auto oldest = std::ranges::find(held, call.sender, &messages::Call::sender);
        // A sender with nothing held pushes out the oldest call of all.
        held.erase(oldest != held.end() ? oldest : held.begin());
    }
    held.push_back(std::move(call));
}

void CallRouter::ReleaseHeld() {
    // From the start after every delivery, as a handler may create views, pause dispatch or leave the room.
    while (!held.empty() && heldAtRevision != client.views.Revision() && !client.paused) {
        const auto ready = std::ranges::find_if(held, [&](const messages::Call& call) {
            if (call.view != creationView) return static_cast<bool>(client.views.Find(call.view));
            // A creation is held only after TryCreate has checked its argument types, so front()
            // exists and names the scene.
            return CallPayload::Decode(call.payload, client.roster).arguments.front().text == Scenes::Current();
        });
        if (ready == held.end()) {
            heldAtRevision = client.views.Revision();
        } else {
            // Out of the list before delivery, so that nothing its handlers set off can deliver it
            // twice.
            const messages::Call call = std::move(*ready);
            held.erase(ready);
            TryDeliver(call);
        }
    }
}

SceneObject& CallRouter::Create(std::string_view templateName, Vec3 position, Quat rotation) {
    const auto found = templates.find(templateName);
    if (found == templates.end()) throw std::out_of_range(fmt::format("\"{}\" is not registered", templateName));
    const Template recipe = found->second;

    List<int> ids(recipe.Prototype().GetAllInChildren<NetworkView>(Search::All).size());
    for (int& id : ids) id = client.views.Allocate(false);
    if (client.roster.InRoom()) {
        const CallValue arguments[] = {Scenes::Current(), templateName, position, rotation, ids};
        // Sent before the object is made, so that calls its components make meanwhile follow it.
        // The other way round, they would reach machines that do not know the view yet.
        client.Send(messages::SendCall{To::AllBuffered, 0, creationView, CallPayload::Encode(0, arguments)});
    }
    return Instantiate(recipe, position, rotation, ids);
}

// False means that the call may be tried again later. A malformed payload returns true, so it is
// dropped instead of held.
bool CallRouter::TryDeliver(const messages::Call& call) {
    const Ref<NetworkView> view = client.views.Find(call.view);
    if (!view && call.view != creationView) return false;
    try {
        const CallPayload payload = CallPayload::Decode(call.payload, client.roster);
        if (!view) return TryCreate(call.sender, payload.arguments);
        // Nobody else owns what this machine keeps, whatever the flags say.
        const bool ownedHere = view->IsKept() && view->IsMine() && call.sender != client.roster.Local().Id();
        const CallSender from{client.roster.FindOrDeparted(call.sender), (call.flags & messages::Call::FromMaster) != 0,
                              (call.flags & messages::Call::FromOwner) != 0 && !ownedHere};
        Run(*view, payload.key, {}, from, payload.arguments);
    } catch (const ProtocolError&) {
        ++client.stats.malformedPayloads; // another player's fault, not the service's
    }
    return true;
}

void CallRouter::Run(NetworkView& view, std::uint32_t key, std::string_view name, const CallSender& from,
                     std::span<const CallValue> arguments) {
    // A handler may make a call that runs here at once, so the outer sender is put back
    // afterwards.
    const Player outerSender = std::exchange(sender, from.player);
    bool taken = false;
    for (const Ref<Component>& component : view.object.GetAll<Component>()) {
        const CallTable* table = component ? component->DeclaredCalls() : nullptr;
        const CallDeclaration* call = table ? table->Find(key, arguments) : nullptr;
        // Declaring the call is enough to count as taking it, even with nothing to invoke or when
        // the sender is refused; the complaint at the end is for a call that nothing declares.
        taken = taken || call;
        if (!call || !call->invoke) continue;
        component->Guarded(call->name, [&] {
            if (MaySend(*call, *component, from)) {
                call->invoke(*component, call->method, arguments.data());
            } else {
                Refuse(view, call->name, from);
                if (call->whenRefused && MayAnswerRefusal(from.player))
                    call->invoke(*component, call->whenRefused, arguments.data());
            }
        });
    }
    sender = outerSender;
    if (taken) return;
    // Another machine may name any call for any view, and is refused as for a call from the wrong sender. One of
    // this machine's own is a mistake in the game.
    if (from.player != client.roster.Local()) return Refuse(view, CallTable::NameOf(key), from);
    if (IsFirstComplaint(key))
        Log::Error("Nothing on \"{}\" takes the call {}", view.object.name,
                   DescribeCall(name.empty() ? CallTable::NameOf(key) : name, arguments));
}

void CallRouter::Refuse(const NetworkView& view, std::string_view name, const CallSender& from) {
    ++client.stats.refusedCalls;
    // The complement keeps a refusal apart from the other complaint about the same call, as both
    // share one set.
    if (IsFirstComplaint(~CallTable::KeyOf(name)))
        Log::Warning("\"{}\" refused the call \"{}\" from player {}", view.object.name, name, from.player.Id());
}

bool CallRouter::TryCreate(int creator, std::span<const CallValue> arguments) {
    // This also fails for a different number of arguments, so the fixed indexes below are in
    // range.
    if (!std::ranges::equal(creationParameters, arguments, {}, {}, &CallValue::type))
        throw ProtocolError("a creation has the wrong arguments");
    // The false makes Receive hold a buffered creation until its scene is the current one.
    if (arguments[0].text != Scenes::Current()) return false;

    const auto recipe = templates.find(arguments[1].text);
    const List<int>& ids = arguments[4].integers;
    const auto isFit = [&](int id) { return NetworkView::IsFreeId(id) && viewIds::FirstOwner(id) == creator; };
    const bool distinct = std::set(ids.begin(), ids.end()).size() == ids.size();
    // Everything is checked before Instantiate, as SetId throws for an id in use and would leave a
    // half-numbered object behind. Ids such as {1001, 1001} make a set of one against a list of
    // two.
    if (recipe == templates.end() || !distinct || !std::ranges::all_of(ids, isFit) ||
        ids.size() != recipe->second.Prototype().GetAllInChildren<NetworkView>(Search::All).size())
        throw ProtocolError("a creation has an unknown template or unfit view ids");
    Instantiate(recipe->second, arguments[2].vector, arguments[3].rotation, ids);
    return true;
}

bool CallRouter::MayAnswerRefusal(const Player& player) {
    const double now = client.LinkTime();
    // Those who have gone stay only until they are rested.
    if (refusalAnswers.size() > limits::roomCapacity)
        std::erase_if(refusalAnswers, [now](const auto& entry) { return entry.second.IsRested(now); });
    // try_emplace keeps the limit that a player already has. Of 100 refused calls at once, 20 may
    // be answered, then about five for each second that passes. A rested limit can be dropped
    // because a new one allows as much.
    RateLimit& answers =
        refusalAnswers.try_emplace(player.Id(), refusalAnswersPerSecond, refusalAnswersAtOnce).first->second;
    return answers.Spend(now);
}

bool CallRouter::IsFirstComplaint(std::uint32_t key) {
    // A key already in the set fails to insert, so it is logged once. At 256 keys logging stops,
    // which bounds the set and the log however many names other machines make up.
    return complaints.size() < mostComplaints && complaints.insert(key).second;
}

} // namespace tolvenar
