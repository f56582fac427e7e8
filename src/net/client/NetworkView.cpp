#include "net/client/NetworkView.h"

#include "net/client/detail/Client.h"
#include "net/protocol/ViewIds.h"

namespace tolvenar {

Ref<NetworkView> NetworkView::Find(int id) { return Client::Get().views.Find(id); }

bool NetworkView::IsFreeId(int id) { return viewIds::IsAllocated(id) && !Find(id); }

Player NetworkView::ControllerOf(int id) {
    const Client& client = Client::Get();
    return client.roster.Find(client.views.ControllerOf(id));
}

Player NetworkView::MakerOf(int id) {
    const Client& client = Client::Get();
    return client.roster.Find(client.views.MakerOf(id));
}

void NetworkView::SetId(int newId) {
    Client& client = Client::Get();
    client.views.Assign(*this, newId);
    // Ahead of any call on it, the spawn call included: until the service hears the keep, it stamps those as from
    // whoever named the id first.
    client.TellDueKeeps();
}

Player NetworkView::Controller() const { return owner ? owner : Network::Master(); }

void NetworkView::TakeOver() { Client::Get().TakeOver(*this); }

void NetworkView::SetKept(bool newKept) {
    if (!newKept) keptFromTheStart = false;
    if (std::exchange(kept, newKept) != newKept) Client::Get().TellKept(*this);
}

void NetworkView::OnDestroy() {
    // Its id may come back on something that anyone may pick up.
    if (kept) SetKept(false);
}

void NetworkView::Send(std::string_view name, To to, std::span<const CallValue> arguments) {
    Client::Get().calls.Send(*this, name, to, {}, arguments);
}

void NetworkView::Send(std::string_view name, const Player& to, std::span<const CallValue> arguments) {
    if (to.IsInRoom()) Client::Get().calls.Send(*this, name, To::Others, to, arguments);
}

List<CallDeclaration> NetworkView::CallsOnObject() const {
    List<CallDeclaration> all;
    for (const Ref<Component>& component : object.GetAll<Component>()) {
        if (!component->DeclaredCalls()) continue;
        for (const CallDeclaration& declaration : component->DeclaredCalls()->Declarations())
            if (declaration.invoke) all.Add(declaration);
    }
    return all;
}

bool NetworkView::IsMineWithoutId() { return Network::IsMaster(); }

void NetworkView::Observe(Component& component, Serializer serialize) {
    if (std::ranges::none_of(observed, [&](const Observed& entry) { return entry.component == &component; }))
        observed.push_back({component, serialize});
}

void NetworkView::Serialize(StateStream& stream) {
    for (std::size_t i = 0; i < observed.size(); ++i) // by index: a reader may observe more
        if (Component* component = observed[i].component.Get()) observed[i].serialize(*component, stream);
}

} // namespace tolvenar
