#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace TagManager {

/// Container of the enums the content tables store by name.
class Table {
public:
    /// The table languages.
    enum class Multilingual : std::int32_t { Kor = 0, Eng = 1, Jpn = 2 };

    /// Keys of the PR table's rows; nothing reads them.
    class PR {
    public:
        static constexpr std::int32_t BombItemInitCount = 1;
        static constexpr std::int32_t BombItemTutorialRewardCount = 2;
        static constexpr std::int32_t BombItemRechargeDailyLimitAdsCount = 3;
        static constexpr std::int32_t MagicItemInitCount = 4;
        static constexpr std::int32_t MagicItemTutorialRewardCount = 5;
        static constexpr std::int32_t MagicItemRechargeDailyLimitAdsCount = 6;
        static constexpr std::int32_t HintItemInitCount = 7;
        static constexpr std::int32_t HintItemTutorialRewardCount = 8;
        static constexpr std::int32_t HintItemRechargeDailyLimitAdsCount = 9;
        static constexpr std::int32_t Stat_Stat01 = 0;
        static constexpr std::int32_t Stat_Maximum = 100;
        static constexpr std::int32_t Default_StartID = 10000100;
        static constexpr std::int32_t Day1_1 = 20000100;
    };

    class Tag {
    public:
        /// The column types of a table description; nothing reads them.
        enum class Type : std::int32_t {
            Bit = 0,
            TinyInt = 1,
            SmallInt = 2,
            Int = 3,
            BigInt = 4,
            Float = 5,
            Double = 6,
            Char50 = 7,
            Char100 = 8,
            Char150 = 9,
            VarChar50 = 10,
            VarChar100 = 11,
            VarChar150 = 12,
            StructStart = 13,
            StructEnd = 14,
        };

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
