/*
 * Converts the object lock and item enumerators to and from their names. Two constant name arrays
 * are the only data; both directions treat a name's position in its array as the enumerator's
 * value.
 */
#include "game/data/TagManagerTable.h"

#include <array>
#include <string_view>

namespace TagManager {
namespace {

// The order is the mapping: an entry's index is cast to the enumerator, so "Time" stands for value
// 5. Moving an entry changes what its name parses to.
constexpr std::array<std::string_view, 8> objectLockTypeNames = {
    "Free", "Ads_Reward", "Open_A", "Open_B", "Share", "Time", "Hidden", "Ads_Inter"};
constexpr std::array<std::string_view, 3> itemTypeNames = {"Bomb", "Hint", "Magic"};

template <class E, std::size_t N>
std::optional<E> Find(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name)
            return static_cast<E>(i);
    }
    return std::nullopt;
}

template <class E, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    // A negative value turns into a huge index, so the one comparison below rejects both ends; an
    // ItemType of value 3 gives an empty view.
    auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : std::string_view();
}

}  // namespace

std::optional<Table::Tag::ObjectLockType> Table::Tag::ParseObjectLockType(std::string_view name) {
    return Find<ObjectLockType>(objectLockTypeNames, name);
}

std::optional<Table::Tag::ItemType> Table::Tag::ParseItemType(std::string_view name) {
    return Find<ItemType>(itemTypeNames, name);
}

std::span<const std::string_view> Table::Tag::ObjectLockTypeNames() {
    return objectLockTypeNames;
}
std::span<const std::string_view> Table::Tag::ItemTypeNames() {
    return itemTypeNames;
}

std::string_view Table::Tag::ToString(ObjectLockType value) {
    return NameOf(objectLockTypeNames, value);
}
std::string_view Table::Tag::ToString(ItemType value) {
    return NameOf(itemTypeNames, value);
}

}  // namespace TagManager
