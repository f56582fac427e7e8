#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tolvenar {

/// One named integer or text. Made from a key alone, it stands for removing that key.
struct Property {
    enum class Kind : unsigned char { Absent, Int, Text };

    std::string key;
    Kind kind = Kind::Absent;
    int number = 0;
    std::string text;

    Property() = default;
    explicit Property(std::string_view key);
    Property(std::string_view key, int number);
    /// The text is made plain and cut to the length that the service keeps.
    Property(std::string_view key, std::string_view text);

    bool operator==(const Property&) const = default;
};

/// The custom properties of a player or a room, or a set of changes to them: `{{"K", 0}, {"team", "bixel"}}`.
class Properties {
public:
    Properties() = default;
    Properties(std::initializer_list<Property> entries);
    explicit Properties(std::vector<Property> entries);

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// `fallback` when the key is absent or holds a text.
    int GetInt(std::string_view key, int fallback = -1) const;
    /// Empty when the key is absent or holds an integer.
    std::string GetText(std::string_view key) const;
    const Property* Find(std::string_view key) const;
    const std::vector<Property>& Entries() const { return entries; }

    /// Writes and removes. Throws ProtocolError, changing nothing, when a key is unfit or there would be too many.
    void Apply(const Properties& changes);

    bool operator==(const Properties&) const = default;

private:
    std::vector<Property> entries;
};

} // namespace tolvenar
