/*
 * Turns messages into bytes and back by running each message's own `Fields` with either an
 * `Encoder` or a `Decoder`, so one list of fields serves both directions and its order is the wire
 * order. `Encode` writes the variant's index and then visits the message; `Decode` reads that
 * byte, builds the alternative it names and fills it in. The encoder ignores the bounds, while the
 * decoder throws ProtocolError for what breaks them.
 */
#include "net/protocol/Messages.h"

#include "net/protocol/PlainText.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace tolvenar {
namespace {

/// Writes the fields that a message lists. Bounds are the reader's business.
class Encoder {
public:
    explicit Encoder(Bytes& bytes) : out(bytes) {}

    template <class T>
    Encoder& operator()(T& field, auto...) {
        // Enums, bools and integers all go out unsigned. A negative int would widen to a huge
        // number, -1 to 2^64 - 1, which the reading side's limit of INT_MAX refuses.
        if constexpr (std::is_scalar_v<T>)
            out.Unsigned(static_cast<std::uint64_t>(field));
        else
            Write(field);
        return *this;
    }

private:
    void Write(std::string& text) { out.Text(text); }
    void Write(Bytes& bytes) { out.Blob(bytes); }
    template <std::size_t size>
    void Write(std::array<std::uint8_t, size>& bytes) {
        out.Raw(bytes);
    }
    template <class T>
    void Write(T& record) {
        record.Fields(*this);
    }

    template <class T>
    void Write(std::vector<T>& list) {
        out.Unsigned(list.size());
        for (T& item : list) (*this)(item);
    }

    void Write(Properties& properties) {
        out.Unsigned(properties.Entries().size());
        for (const Property& property : properties.Entries()) {
            out.Text(property.key);
            (*this)(property.kind);
            // The kind goes first because it tells the reader which value follows; Absent has
            // none.
            if (property.kind == Property::Kind::Int) out.Signed(property.number);
            if (property.kind == Property::Kind::Text) out.Text(property.text);
        }
    }

    WireWriter out;
};

/// Reads the fields that a message lists, each within its bound.
class Decoder {
public:
    explicit Decoder(WireReader& in) : in(in) {}

    Decoder& operator()(auto& field, auto... bounds) {
        Read(field, bounds...);
        return *this;
    }

private:
    void Read(bool& value) { value = in.Bool(); }
    void Read(int& value, int most = INT_MAX) { value = static_cast<int>(in.Unsigned(most)); }
    void Read(std::uint64_t& value) { value = in.Unsigned(); }
    // Nested records. A text or list that `Fields` gives no bound also lands here and does not
    // compile, having no `Fields`.
    template <class T>
    void Read(T& record) {
        record.Fields(*this);
    }

    template <class Enum>
    void Read(Enum& value, Enum last) {
        // `last` must be the highest enumerator: with To::AllThroughServer, which is 4, a 5 is
        // refused.
        value = static_cast<Enum>(in.Unsigned(static_cast<std::uint64_t>(last)));
    }

    void Read(std::string& text, std::size_t most) {
        text = in.Text(most);
        if (!IsPlainText(text, most)) throw ProtocolError("a name is not plain text");
    }

    void Read(Bytes& bytes, std::size_t most) {
        const ByteView data = in.Blob(most);
        bytes.assign(data.begin(), data.end());
    }

    template <std::size_t size>
    void Read(std::array<std::uint8_t, size>& bytes) {
        std::ranges::copy(in.Raw(size), bytes.begin());
    }

    template <class T>
    void Read(std::vector<T>& list, std::size_t most, auto... itemBounds) {
        // An item takes at least one byte, so no valid count exceeds the bytes that remain.
        // Capping it there keeps a short message from claiming a huge allocation.
        list.resize(in.Unsigned(std::min(most, in.Remaining())));
        for (T& item : list) Read(item, itemBounds...);
    }

    void Read(Property& property) {
        Read(property.key, limits::propertyKey);
        Read(property.kind, Property::Kind::Text);
        if (property.kind == Property::Kind::Int) property.number = in.Signed();
        if (property.kind == Property::Kind::Text) Read(property.text, limits::propertyText);
    }

    void Read(Properties& properties) {
        std::vector<Property> entries;
        Read(entries, limits::properties);
        properties = Properties(std::move(entries));
    }

    WireReader& in;
};

template <class Message>
Bytes Encode(Message& message) {
    constexpr std::size_t usualSize = 96;
    Bytes bytes;
    bytes.reserve(usualSize);
    bytes.push_back(static_cast<std::uint8_t>(message.index()));
    std::visit(Encoder(bytes), message);
    return bytes;
}

template <class Message, std::size_t... kinds>
Message Decode(ByteView bytes, std::index_sequence<kinds...>) {
    WireReader in(bytes);
    Decoder decoder(in);
    const std::size_t kind = in.Byte();
    Message message;
    // Tries the indices in turn and stops at the match; the `true` after the comma ends the fold
    // once a message is read. A first byte of 2 makes a JoinLobby from a client and a LobbyJoined
    // from the service.
    const bool known = ((kind == kinds && (decoder(message.template emplace<kinds>()), true)) || ...);
    if (!known) throw ProtocolError("a message is of no known kind");
    in.ExpectEnd();
    return message;
}

} // namespace

Bytes EncodeClientMessage(ClientMessage message) { return Encode(message); }

Bytes EncodeServerMessage(ServerMessage message) { return Encode(message); }

ClientMessage DecodeClientMessage(ByteView bytes) {
    return Decode<ClientMessage>(bytes, std::make_index_sequence<std::variant_size_v<ClientMessage>>());
}

ServerMessage DecodeServerMessage(ByteView bytes) {
    return Decode<ServerMessage>(bytes, std::make_index_sequence<std::variant_size_v<ServerMessage>>());
}

} // namespace tolvenar
