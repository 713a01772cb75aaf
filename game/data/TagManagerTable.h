#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace TagManager {

/// Container of the enums the content tables store by name.
class Table {
public:
    class Tag {
    public:
        /// Whether a colouring object can be opened for colouring. `Share`, `Time` and `Hidden` are closed
        /// until the object is coloured or unlocked by the player; the others are always open.
        enum class ObjectLockType : std::int32_t {
            Free = 0,
            Ads_Reward = 1,
            Open_A = 2,
            Open_B = 3,
            Share = 4,
            Time = 5,
            Hidden = 6,
            Ads_Inter = 7,
        };

        enum class ItemType : std::int32_t { Bomb = 0, Hint = 1, Magic = 2 };

        /// The enumerator of a name exactly as written (case-sensitive), or nothing.
        static std::optional<ObjectLockType> ParseObjectLockType(std::string_view name);
        static std::optional<ItemType> ParseItemType(std::string_view name);

        /// The names in value order, as the tables write them.
        static std::span<const std::string_view> ObjectLockTypeNames();
        static std::span<const std::string_view> ItemTypeNames();

        static std::string_view ToString(ObjectLockType value);
        static std::string_view ToString(ItemType value);
    };
};

}  // namespace TagManager
