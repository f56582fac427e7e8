/*
 * Drives the connection frame by frame. Engine signals call BeginFrame, which takes waiting
 * messages off the link, decodes them and passes each to the Handle overload for its type, and
 * EndFrame, which advances the state sync and flushes the link. Connecting, failing and going
 * offline or back all pass through Close, which drops the link, the lobby and the room together. A
 * handler may close or replace the link while messages are being dispatched, so the loop keeps
 * checking that it still serves the same one.
 */
#include "net/client/detail/Client.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

namespace tolvenar {
namespace {

/// The rest waits for the next frame, so that a flood cannot freeze the game.
constexpr std::size_t mostMessagesAFrame = 4096;

std::unique_ptr<Client> instance;

const Subscription engineHooks[] = {
    Engine::receiving.Connect([] { Client::Get().BeginFrame(); }),
    Engine::sending.Connect([] { Client::Get().EndFrame(); }),
    Engine::stopped.Connect([] { instance.reset(); }),
    Scenes::built.Connect([](Scene& scene) {
        Client::Get().views.AssignSceneIds(scene, Scenes::Current());
        Client::Get().TellDueKeeps();
    }),
};

} // namespace

Client& Client::Get() {
    if (!instance) instance = std::make_unique<Client>();
    return *instance;
}

void Client::Configure(const NetworkSettings& newSettings) {
    settings = newSettings;
    embedded.Stop();
    if (settings.embedding == NetworkSettings::Embedding::Public) embedded.Provide(settings);
}

void Client::Connect(std::string_view gameVersion) {
    Connect(gameVersion, dial ? dial() : MakeUdpLink(settings.host, embedded.Provide(settings)));
}

void Client::Connect(std::string_view gameVersion, std::unique_ptr<ServiceLink> newLink) {
    Open(Mode::Connecting, gameVersion, std::move(newLink));
}

void Client::Disconnect() {
    // Read before Close, which sets the mode to Disconnected. Leaving offline mode this way
    // therefore closes without a disconnect notice.
    const bool wasOnline = mode == Mode::Connecting || mode == Mode::Connected;
    Close();
    if (!wasOnline) return;
    lastDisconnect = DisconnectReason::Requested;
    // Told at the start of the next frame rather than inside the caller's own call.
    postponed.push_back(&NetworkListener::OnDisconnectedFromService);
}

void Client::SetOffline(bool offline) {
    if (offline == (mode == Mode::Offline)) return;
    if (offline)
        Open(Mode::Offline, {}, MakeOfflineLink());
    else
        Close();
}

void Client::Send(ClientMessage message, Delivery delivery) {
    if (link) link->Send(EncodeClientMessage(std::move(message)), delivery);
}

void Client::BeginFrame() {
    embedded.PassOnLog();
    // The exchange empties the list before the first callback runs, so whatever a callback
    // postpones waits for the frame after. This comes before the link check because notices such
    // as a requested disconnect are due when there is no link any more.
    for (const NetworkCallback& callback : std::exchange(postponed, {})) TellListeners(callback);
    if (!link) return;

    // Only what is here now: whatever a handler sends through the server waits for the next frame, offline too.
    const int thisLink = linksOpened;
    // A handler may disconnect and connect again within one message. The link is then set, but the
    // counter has moved on, so the old count is not spent on the new link.
    const auto stillOpen = [&] { return link && linksOpened == thisLink; };
    // Read before the messages but acted on after them, so that what came in ahead of the closing
    // is handled first.
    const std::optional<DisconnectReason> closed = link->Closed();
    std::size_t waiting = std::min(link->CountWaiting(), mostMessagesAFrame);
    calls.ReleaseHeld();
    for (; waiting > 0 && !paused && stillOpen(); --waiting) {
        DispatchNext();
        calls.ReleaseHeld();
    }
    if (closed && stillOpen()) Fail(*closed);
    TellDueKeeps();
}

void Client::EndFrame() {
    TellDueKeeps();
    states.Advance();
    if (link) link->Flush();
}

void Client::TellDueKeeps() {
    for (const int id : views.TakeDueKeeps())
        if (const Ref<NetworkView> view = views.Find(id)) TellKept(*view);
}

double Client::ServerTime() const {
    return mode == Mode::Connected && clockOffset ? LinkTime() + *clockOffset : Time::UnscaledNow();
}

void Client::Open(Mode newMode, std::string_view gameVersion, std::unique_ptr<ServiceLink> newLink) {
    Close();
    // Drops notices that belong to the previous link: after Disconnect and Connect in the same
    // frame, the postponed disconnect notice is not told.
    postponed.clear();
    link = std::move(newLink);
    ++linksOpened;
    mode = newMode;
    Send(messages::Hello{.application = settings.application, .gameVersion = std::string(gameVersion)});
    Send(messages::UpdateProfile{roster.LocalProfile()});
}

void Client::Close() {
    link.reset();
    mode = Mode::Disconnected;
    lobby = {};
    lobbyTicket = 0;
    joining.reset();
    clockOffset.reset();
    playersOnline = 0;
    // Comes last because it tells listeners, who then find the mode, the link and the lobby
    // already reset.
    ExitRoom();
}

void Client::Fail(DisconnectReason reason) {
    // Close overwrites the mode, so it is read first. A failure while connecting tells both
    // callbacks, one while connected only the second.
    const bool wasConnecting = mode == Mode::Connecting;
    lastDisconnect = reason;
    Close();
    if (wasConnecting) TellListeners(&NetworkListener::OnFailedToConnectToService);
    TellListeners(&NetworkListener::OnDisconnectedFromService);
}

void Client::DispatchNext() {
    const std::optional<Bytes> bytes = link->Take();
    if (!bytes) return;
    try {
        ServerMessage message = DecodeServerMessage(*bytes);
        // A ProtocolError from a handler ends the connection just as one from the decoder does.
        std::visit([this](auto& content) { Handle(content); }, message);
    } catch (const ProtocolError& error) {
        Log::Warning("Left the service: {}", error.what());
        Fail(DisconnectReason::BrokeProtocol);
    }
}

void Client::Handle(messages::Welcome& message) {
    if (mode == Mode::Connected) throw ProtocolError("it greeted twice");
    sealingKey = message.key;
    // Offline keeps its own mode, and so enters no lobby and tells no connection.
    if (mode == Mode::Offline) return;
    mode = Mode::Connected;
    JoinLobby({});
    TellListeners(&NetworkListener::OnConnectedToService);
}

void Client::Handle(messages::Status& message) {
    playersOnline = message.playersOnline;
    // Any delay makes the service's clock look earlier than it is, so the latest reading is the best.
    const double offset = (static_cast<double>(message.milliseconds) + Measure().ping / 2.0) / 1000 - LinkTime();
    // With 10000 milliseconds, a ping of 40 and a link time of 4, the offset is 10.02 - 4 = 6.02.
    // A later reading of 6.01 leaves it there, and one of 6.03 replaces it.
    clockOffset = std::max(offset, clockOffset.value_or(offset));
}

} // namespace tolvenar
