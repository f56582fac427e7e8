#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tolvenar {

struct PlayerRecord;

/// A player of the room; cheap to copy. One who has left keeps its last name and properties. A default one is nobody:
/// it tests as false, and has an empty name and no properties.
class Player {
public:
    Player() = default;
    explicit Player(std::shared_ptr<const PlayerRecord> record) : record(std::move(record)) {}

    explicit operator bool() const { return record != nullptr; }
    bool operator==(const Player& other) const { return record.get() == other.record.get(); }

    /// From 1 up, in order of arrival, and never reused within a room.
    int Id() const;
    const std::string& NickName() const;
    bool IsLocal() const;
    bool IsMaster() const;
    /// False once that player, or this machine, has left.
    bool IsInRoom() const;

    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = -1) const;
    /// Empty when absent.
    std::string GetText(std::string_view key) const;

private:
    const PlayerRecord& Record() const;

    std::shared_ptr<const PlayerRecord> record;
};

} // namespace tolvenar
