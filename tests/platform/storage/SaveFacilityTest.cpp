#include "platform/storage/SaveFacility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "tests/support/TempDir.h"

namespace {

using Storage::SaveFacility;
using Storage::SaveReadState;

std::vector<std::uint8_t> Payload(std::string_view text) {
    return {text.begin(), text.end()};
}

class SaveFacilityTest : public ::testing::Test {
protected:
    SaveFacilityTest() { Base::Log::SetConsoleEnabled(false); }
    ~SaveFacilityTest() override { Base::Log::SetConsoleEnabled(true); }

    void Corrupt(const std::filesystem::path& path, std::size_t at) {
        auto bytes = *Base::Files::ReadAll(path);
        bytes[at] ^= 0x5A;
        ASSERT_TRUE(Base::Files::WriteAtomic(path, bytes));
    }

    TestSupport::TempDir dir;
    SaveFacility facility{dir.Path()};
    Base::LogCapture log;
};

TEST_F(SaveFacilityTest, WritesAndReadsRawBytesForTheDefaultAndANamedFile) {
    EXPECT_FALSE(facility.Exists());
    EXPECT_EQ(facility.ReadBytes().state, SaveReadState::Missing);
    ASSERT_TRUE(facility.WriteBytes(Payload("game")));
    ASSERT_TRUE(facility.WriteBytes("gt.sav", Payload("clock")));
    EXPECT_TRUE(facility.Exists());
    EXPECT_TRUE(facility.Exists("gt.sav"));
    EXPECT_EQ(facility.ReadBytes().bytes, Payload("game"));
    auto clock = facility.ReadBytes("gt.sav");
    EXPECT_EQ(clock.state, SaveReadState::Read);
    EXPECT_EQ(clock.bytes, Payload("clock"));
    // Framed on disk: header plus payload.
    EXPECT_EQ(Base::Files::ReadAll(dir / "gt.sav")->size(), SaveFacility::HeaderSize + 5);
}

TEST_F(SaveFacilityTest, DefaultsToThePersistentDataDirectory) {
    Engine::Application::SetPersistentDataPath(dir / "data");
    SaveFacility defaults;
    EXPECT_TRUE(defaults.WriteBytes("gt.sav", Payload("x")));
    EXPECT_TRUE(Base::Files::Exists(dir / "data" / "gt.sav"));
    Engine::Application::SetPersistentDataPath({});  // back to the default, found on next use
}

TEST_F(SaveFacilityTest, RefusesNamesThatAreNotPlainFileNames) {
    for (std::string_view name : {"../escape.sav", "sub/dir.sav", "", ".."}) {
        EXPECT_FALSE(facility.WriteBytes(name, Payload("x"))) << name;
        EXPECT_FALSE(facility.Exists(name)) << name;
    }
}

TEST_F(SaveFacilityTest, DamagedFileFallsBackToThePreviousGoodCopy) {
    ASSERT_TRUE(facility.WriteBytes(Payload("first")));
    ASSERT_TRUE(facility.WriteBytes(Payload("second")));
    // Every kind of damage: a flipped payload byte, a flipped header byte, cut short, emptied.
    struct Damage {
        const char* name;
        std::function<void(const std::filesystem::path&)> apply;
    };
    std::vector<Damage> damages = {
        {"payload byte", [&](const auto& p) { Corrupt(p, SaveFacility::HeaderSize + 1); }},
        {"magic", [&](const auto& p) { Corrupt(p, 0); }},
        {"length", [&](const auto& p) { Corrupt(p, 8); }},
        {"truncated",
         [](const auto& p) {
             auto bytes = *Base::Files::ReadAll(p);
             bytes.resize(bytes.size() - 2);
             ASSERT_TRUE(Base::Files::WriteAtomic(p, bytes));
         }},
        {"empty", [](const auto& p) { ASSERT_TRUE(Base::Files::WriteAtomic(p, std::string_view())); }},
    };
    auto goodFile = *Base::Files::ReadAll(dir / "save.dat");
    for (const auto& damage : damages) {
        ASSERT_TRUE(Base::Files::WriteAtomic(dir / "save.dat", goodFile));
        damage.apply(dir / "save.dat");
        auto read = facility.ReadBytes();
        EXPECT_EQ(read.state, SaveReadState::RecoveredFromBackup) << damage.name;
        EXPECT_EQ(read.bytes, Payload("first")) << damage.name;
        EXPECT_FALSE(read.message.empty()) << damage.name;
    }
}

TEST_F(SaveFacilityTest, WritingOverADamagedFileKeepsTheGoodCopyAndSetsTheDamagedOneAside) {
    ASSERT_TRUE(facility.WriteBytes(Payload("first")));
    ASSERT_TRUE(facility.WriteBytes(Payload("second")));
    Corrupt(dir / "save.dat", SaveFacility::HeaderSize);
    auto damaged = *Base::Files::ReadAll(dir / "save.dat");

    ASSERT_TRUE(facility.WriteBytes(Payload("third")));
    EXPECT_EQ(facility.ReadBytes().bytes, Payload("third"));
    EXPECT_EQ(*Base::Files::ReadAll(dir / "save.dat.damaged"), damaged);
    // The good copy was not replaced by the damaged file.
    SaveFacility backupOnly{dir.Path()};
    ASSERT_TRUE(Base::Files::Delete(dir / "save.dat"));
    EXPECT_EQ(backupOnly.ReadBytes().bytes, Payload("first"));
}

TEST_F(SaveFacilityTest, BothCopiesDamagedIsReportedNotRead) {
    ASSERT_TRUE(facility.WriteBytes(Payload("first")));
    ASSERT_TRUE(facility.WriteBytes(Payload("second")));
    Corrupt(dir / "save.dat", SaveFacility::HeaderSize);
    Corrupt(dir / "save.dat.bak", SaveFacility::HeaderSize);
    auto read = facility.ReadBytes();
    EXPECT_EQ(read.state, SaveReadState::Damaged);
    EXPECT_FALSE(read.HasData());
    EXPECT_TRUE(facility.Exists());
}

TEST_F(SaveFacilityTest, SetAsideKeepsTheFileUnderAnotherNameAndThePreviousCopyInPlace) {
    ASSERT_TRUE(facility.WriteBytes(Payload("first")));
    ASSERT_TRUE(facility.WriteBytes(Payload("second")));
    ASSERT_TRUE(facility.SetAside());
    EXPECT_FALSE(Base::Files::Exists(dir / "save.dat"));
    std::string error;
    EXPECT_EQ(*SaveFacility::Unframe(*Base::Files::ReadAll(dir / "save.dat.damaged"), error),
              Payload("second"));
    auto read = facility.ReadBytes();
    EXPECT_EQ(read.state, SaveReadState::RecoveredFromBackup);
    EXPECT_EQ(read.bytes, Payload("first"));
}

TEST_F(SaveFacilityTest, SetAsideNeverReplacesAFileSetAsideEarlier) {
    for (std::string_view text : {"one", "two", "three"}) {
        ASSERT_TRUE(facility.WriteBytes("gt.sav", Payload(text)));
        ASSERT_TRUE(facility.SetAside("gt.sav"));
    }
    std::string error;
    EXPECT_EQ(*SaveFacility::Unframe(*Base::Files::ReadAll(dir / "gt.sav.damaged"), error), Payload("one"));
    EXPECT_EQ(*SaveFacility::Unframe(*Base::Files::ReadAll(dir / "gt.sav.damaged-2"), error), Payload("two"));
    EXPECT_EQ(*SaveFacility::Unframe(*Base::Files::ReadAll(dir / "gt.sav.damaged-3"), error),
              Payload("three"));
    EXPECT_TRUE(facility.SetAside("gt.sav"));  // nothing left to move
}

TEST_F(SaveFacilityTest, ADirectoryWhereAFileShouldBeReadsAsDamagedAndIsSetAsideByTheNextWrite) {
    struct Case {
        const char* what;
        bool directoryIsBackup;
        SaveReadState state;
    };
    for (const Case& c :
         {Case{"file", false, SaveReadState::Damaged}, Case{"previous copy", true, SaveReadState::Read}}) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDir here;
        SaveFacility files{here.Path()};
        if (c.directoryIsBackup)
            ASSERT_TRUE(files.WriteBytes("prefs.dat", Payload("kept")));
        std::filesystem::create_directories(here / (c.directoryIsBackup ? "prefs.dat.bak" : "prefs.dat") /
                                            "x");
        auto read = files.ReadBytes("prefs.dat");
        EXPECT_EQ(read.state, c.state);
        if (!c.directoryIsBackup)
            EXPECT_NE(read.message.find("is a directory"), std::string::npos) << read.message;
        ASSERT_TRUE(files.WriteBytes("prefs.dat", Payload("new")));
        EXPECT_EQ(files.ReadBytes("prefs.dat").bytes, Payload("new"));
    }
    // The directory in the file's place went aside whole.
    TestSupport::TempDir here;
    std::filesystem::create_directories(here / "save.dat" / "inside");
    SaveFacility files{here.Path()};
    ASSERT_TRUE(files.WriteBytes(Payload("game")));
    EXPECT_TRUE(std::filesystem::is_directory(here / "save.dat.damaged" / "inside"));
    EXPECT_EQ(files.ReadBytes().bytes, Payload("game"));
}

TEST_F(SaveFacilityTest, ADamagedFileThatCannotBeSetAsideIsNotWrittenOver) {
    ASSERT_TRUE(facility.WriteBytes(Payload("first")));
    Corrupt(dir / "save.dat", SaveFacility::HeaderSize);
    auto damaged = *Base::Files::ReadAll(dir / "save.dat");
    for (int n = 1; n <= SaveFacility::MaxSetAside; ++n) {
        std::string name = n == 1 ? "save.dat.damaged" : "save.dat.damaged-" + std::to_string(n);
        std::ofstream(dir / name).put('x');  // plain files: quicker than a thousand synced writes
    }
    auto written = facility.WriteBytes(Payload("second"));
    EXPECT_FALSE(written);
    EXPECT_NE(written.Message().find("not written over"), std::string::npos) << written.Message();
    EXPECT_EQ(*Base::Files::ReadAll(dir / "save.dat"), damaged);
}

TEST_F(SaveFacilityTest, AWriteClearsTheTemporariesThatInterruptedWritesLeft) {
    ASSERT_TRUE(facility.WriteBytes(Payload("first")));
    ASSERT_TRUE(facility.WriteBytes(Payload("second")));
    // What a kill between the temporary's write and its rename leaves, for the file and its copy.
    for (std::string name : {"save.dat.tmp31337-0", "save.dat.tmp31337-1", "save.dat.bak.tmp31337-2"})
        ASSERT_TRUE(Base::Files::WriteAtomic(dir / name, std::string_view("half")));
    ASSERT_TRUE(Base::Files::WriteAtomic(dir / "gt.sav.tmp31337-3", std::string_view("half")));
    ASSERT_TRUE(facility.WriteBytes(Payload("third")));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Another file's temporaries wait for that file's next write.
    EXPECT_EQ(names, (std::vector<std::string>{"gt.sav.tmp31337-3", "save.dat", "save.dat.bak"}));
}

TEST_F(SaveFacilityTest, UnframeRefusesEveryCutOfAFrame) {
    auto frame = SaveFacility::Frame(Payload("payload"));
    std::string error;
    ASSERT_TRUE(SaveFacility::Unframe(frame, error));
    for (std::size_t size = 0; size < frame.size(); ++size) {
        EXPECT_FALSE(SaveFacility::Unframe(std::span(frame.data(), size), error)) << size;
    }
    frame.push_back(0);
    EXPECT_FALSE(SaveFacility::Unframe(frame, error));
}

}  // namespace
