#pragma once

#include "net/client/Calls.h"
#include "net/client/StateStream.h"
#include "net/protocol/RoomTypes.h"

namespace tolvenar {

/// Makes its object the same thing on every machine: it has an id and an owner, and carries calls and a state stream.
/// Views of a scene get their ids when it is built; any other needs `SetId`.
class NetworkView : public Component {
public:
    /// Also on an inactive object. Absent for an id that no living view has.
    static Ref<NetworkView> Find(int id);
    /// The `T` on the object of that view, if there is one.
    template <class T>
    static Ref<T> Find(int id) {
        const Ref<NetworkView> view = Find(id);
        return view ? view->object.Get<T>() : Ref<T>();
    }
    /// Whether an id from a spawn call is one that players allocate, and not in use here yet.
    static bool IsFreeId(int id);
    /// Who decides for a view of that id, also before it exists here: its owner, or else the master.
    static Player ControllerOf(int id);
    /// Who makes a view of that id: the player whose own block holds it, or else the master, also for a leaver's.
    /// Anyone can take an id over before its view is made, and that makes nobody its maker.
    static Player MakerOf(int id);

    /// 0 while it has none.
    int Id() const { return id; }
    /// 1 to 999 for an object that lives as long as the program, or else an allocated id. Throws when another view has
    /// it.
    void SetId(int newId);

    /// This machine decides for the object: it owns the view, or the room does and this is the master.
    bool IsMine() const { return id != 0 ? mine : IsMineWithoutId(); }
    /// Nobody when the view belongs to the room.
    const Player& Owner() const { return owner; }
    /// The owner, or else the master.
    Player Controller() const;
    /// Makes the view this machine's at once. Should two try, the later to reach the service keeps it, unless the view
    /// is kept: then it stays with its controller.
    void TakeOver();
    /// A kept view is taken over by nobody: whoever decides for it keeps it until it leaves, and then the master does.
    /// Set it on every machine alike, from the start; the controller tells the service. A thing that changes hands may
    /// instead be kept by its controller alone, for a while: a takeover that reaches the service first still wins.
    void SetKept(bool kept);
    bool IsKept() const { return kept; }

    /// Runs the handlers declared for that name and those argument types on this view's object, on the machines named.
    template <class... Arguments>
    void Call(std::string_view name, To to, const Arguments&... arguments) {
        const std::initializer_list<CallValue> values{CallValue(arguments)...};
        Send(name, to, {values.begin(), values.size()});
    }
    /// To one player. Nothing happens when that player has left.
    template <class... Arguments>
    void Call(std::string_view name, const Player& to, const Arguments&... arguments) {
        const std::initializer_list<CallValue> values{CallValue(arguments)...};
        Send(name, to, {values.begin(), values.size()});
    }
    /// `Call`, for arguments that are only known at run time.
    void Send(std::string_view name, To to, std::span<const CallValue> arguments);
    void Send(std::string_view name, const Player& to, std::span<const CallValue> arguments);
    /// Everything that the object's components handle.
    List<CallDeclaration> CallsOnObject() const;

    /// Adds the component's `OnSerializeState(StateStream&)` to this view's stream, unless it is there already. Call it
    /// in the recipe or in `OnCreate`, so that the order is the same everywhere. Disabled components stream too.
    template <class T>
    void Observe(T& component) {
        Observe(component, [](Component& it, StateStream& stream) { static_cast<T&>(it).OnSerializeState(stream); });
    }

private:
    friend class StateSync;
    friend class ViewTable;

    using Serializer = void (*)(Component&, StateStream&);
    struct Observed {
        Ref<Component> component;
        Serializer serialize;
    };

    static bool IsMineWithoutId();
    void OnDestroy() override;
    void Observe(Component& component, Serializer serialize);
    void Serialize(StateStream& stream);

    int id = 0;
    bool mine = false;
    bool kept = false;
    bool keptFromTheStart = false; // kept already as it got its id, as a character's body is
    Player owner;
    std::vector<Observed> observed;
};

} // namespace tolvenar
