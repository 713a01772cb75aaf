#include "platform/storage/IntPreferences.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "tests/support/TempDir.h"

namespace {

TEST(IntPreferencesTest, SettingsKeysDefaultUntilSetAndPersistAtOnce) {
    Base::Log::SetConsoleEnabled(false);
    TestSupport::TempDir dir;
    Storage::IntPreferences prefs{Storage::SaveFacility(dir.Path())};
    for (std::string_view key : {"BGMOn", "SFXOn", "VibrationPaintStartOn", "VibrationPaletteCompleteOn"}) {
        EXPECT_EQ(prefs.GetInt(key, 1), 1) << key;
        EXPECT_FALSE(prefs.HasKey(key));
    }
    ASSERT_TRUE(prefs.SetInt("BGMOn", 0));
    ASSERT_TRUE(prefs.SetInt("SFXOn", 2));

    // A fresh instance reads what was written; no separate save step.
    Storage::IntPreferences again{Storage::SaveFacility(dir.Path())};
    EXPECT_EQ(again.GetInt("BGMOn", 1), 0);
    EXPECT_EQ(again.GetInt("SFXOn", 1), 2);
    EXPECT_EQ(again.GetInt("VibrationPaintStartOn", 1), 1);
    // A file of its own, beside the save file.
    EXPECT_TRUE(Base::Files::Exists(dir / "prefs.dat"));
    EXPECT_FALSE(Base::Files::Exists(dir / "save.dat"));
    Base::Log::SetConsoleEnabled(true);
}

TEST(IntPreferencesTest, UnreadableFileGivesDefaults) {
    Base::Log::SetConsoleEnabled(false);
    TestSupport::TempDir dir;
    Storage::SaveFacility facility(dir.Path());
    std::string notJson = "{\"BGMOn\": 0";
    ASSERT_TRUE(facility.WriteBytes(
        "prefs.dat", std::span(reinterpret_cast<const std::uint8_t*>(notJson.data()), notJson.size())));
    Base::LogCapture log;
    Storage::IntPreferences prefs{facility};
    EXPECT_EQ(prefs.GetInt("BGMOn", 1), 1);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "prefs.dat is not readable"));
    Base::Log::SetConsoleEnabled(true);
}

}  // namespace

namespace {

TEST(IntPreferencesTest, ADirectoryInPlaceOfTheFileGivesDefaultsAndIsSetAsideByTheFirstChange) {
    Base::Log::SetConsoleEnabled(false);
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir / "prefs.dat");
    Base::LogCapture log;
    Storage::IntPreferences prefs{Storage::SaveFacility(dir.Path())};
    EXPECT_EQ(prefs.GetInt("BGMOn", 1), 1);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "is a directory"));
    ASSERT_TRUE(prefs.SetInt("BGMOn", 0));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.dat.damaged"));
    EXPECT_EQ(Storage::IntPreferences(Storage::SaveFacility(dir.Path())).GetInt("BGMOn", 1), 0);
    Base::Log::SetConsoleEnabled(true);
}

}  // namespace
