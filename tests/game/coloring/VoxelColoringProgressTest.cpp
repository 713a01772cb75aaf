/*
 * Checks how the order in which voxels were painted is saved to a .cpd file, restored, repaired,
 * reset and replayed over time. Most tests plant a file with WriteRecord or paint through the
 * object, then call RecorveryColorProgressInstantly, which settles the file name, loads the record
 * and shows it. They then compare the record, the coloured faces, the remaining counts, the file
 * and the save flag, because these can differ on purpose: a replay changes faces only, and a
 * failed save leaves the flag set. Order matters, since a save with no file name yet only sets the
 * name and writes nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Resources.h"
#include "platform/storage/NrbfListObject.h"
#include "tests/game/coloring/ColoringFixture.h"

namespace ColoringTests {
namespace {

namespace fs = std::filesystem;

// The stream the platform serialiser writes for the record, laid out by hand.
std::vector<std::uint8_t> GoldenProgressFile(const std::vector<std::int32_t>& backingArray, int count,
                                             int version) {
    // The bytes are spelled out here rather than taken from Serialize, so a mistake shared by
    // writing and reading cannot hide. Changing any byte means that existing progress files no
    // longer match.
    std::vector<std::uint8_t> b;
    auto bytes = [&](std::initializer_list<int> v) {
        for (int x : v)
            b.push_back(static_cast<std::uint8_t>(x));
    };
    // Lowest byte first. The cast to unsigned comes before the shift, so -1 becomes four 0xFF
    // bytes.
    auto int32 = [&](std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    };
    // A single length byte is enough only below 128 bytes, because the format spreads longer
    // lengths over several bytes. The longest string used here, the list type name, has 126.
    auto text = [&](const std::string& s) {
        b.push_back(static_cast<std::uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
    };
    const std::string list =
        "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";
    bytes({0x00});
    int32(1);
    int32(-1);
    int32(1);
    int32(0);
    bytes({0x0C});
    int32(2);
    text("BrimlowGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    bytes({0x05});
    int32(1);
    text("VoxelColoringProgressData");
    int32(1);
    text("coloringOrderVoxelIndices");
    bytes({0x03});
    text(list);
    int32(2);
    bytes({0x09});
    int32(3);
    bytes({0x04});
    int32(3);
    text(list);
    int32(3);
    text("_items");
    text("_size");
    text("_version");
    bytes({0x07, 0x00, 0x00, 0x08, 0x08, 0x08, 0x09});
    int32(4);
    // The count is the number of used entries, while the array below is written at its full
    // length: {3, 1, 0, 0, 0} goes with a count of 2. The version goes up by one with each change
    // to the list.
    int32(count);
    int32(version);
    bytes({0x0F});
    int32(4);
    int32(static_cast<std::int32_t>(backingArray.size()));
    bytes({0x08});
    for (std::int32_t v : backingArray)
        int32(v);
    bytes({0x0B});
    return b;
}

// Every object in these tests shares one data directory, so a test that makes several objects
// gives each its own name to keep their files apart.
class VoxelColoringProgressTest : public ColoringTest {
protected:
    // Matches the file name an object takes from its own name when none is stored with it.
    fs::path FileOf(const std::string& name) const {
        return Engine::Application::PersistentDataPath() / (name + ".cpd");
    }
    // Goes straight to disk without an object, so a test can plant repeated indices and indices
    // outside the model. The array is exactly as long as the list. A failed write ends only this
    // helper and marks the test as failed; the calling test still runs on.
    void WriteRecord(const std::string& name, const std::vector<int>& indices) {
        VoxelColoringProgressData data(static_cast<int>(indices.size()));
        for (int i : indices)
            data.AddVoxelIndex(i);
        ASSERT_TRUE(Base::Files::WriteAtomic(FileOf(name), data.Serialize()));
    }
    // A missing or unreadable file gives an empty vector, which never equals a golden file.
    std::vector<std::uint8_t> ReadFile(const std::string& name) {
        return Base::Files::ReadAll(FileOf(name)).value_or(std::vector<std::uint8_t>{});
    }

    /// 500 voxels, none touching another, in 3 colours.
    static ContentPack::VoxelModel FiveHundred() {
        // Half of the 1000 cells have an even sum. A step to a neighbouring cell changes the sum
        // by one, so two filled cells never share a face.
        return Grid(10, 10, 10, 3,
                    [](int x, int y, int z) { return (x + y + z) % 2 == 0 ? (x + z) % 3 : -1; });
    }
    // Counts what the faces show, not what the record holds; during a replay the two differ.
    static int ColouredCount(const VoxelColoringObject* o) {
        int n = 0;
        for (const Voxel& v : o->GetVoxelColoringStructure()->voxels)
            n += o->IsColoredVoxel(v);
        return n;
    }
    // Voxels per palette, which is what Counts must return while nothing is coloured.
    static std::vector<int> Totals(const VoxelColoringObject* o) {
        std::vector<int> t(static_cast<std::size_t>(o->GetColorPaletteCount()), 0);
        for (const Voxel& v : o->GetVoxelColoringStructure()->voxels)
            ++t[v.paletteIndex];
        return t;
    }
    // 0 to n - 1, the record that AutoColoring leaves when it starts from nothing.
    static std::vector<int> Range(int n) {
        std::vector<int> r(static_cast<std::size_t>(n));
        std::iota(r.begin(), r.end(), 0);
        return r;
    }
};

TEST_F(VoxelColoringProgressTest, TheProgressFileIsTheSerialiserGraphOfTheRecord) {
    VoxelColoringObject* o = Make(Grid(5, 1, 1, 1, [](int, int, int) { return 0; }));
    // There is no file to load, but the restore sets the file name. Without it the single save
    // below would only name the file.
    o->RecorveryColorProgressInstantly(false);
    EXPECT_EQ(o->GetColoringProgressDataFileName(), "Model.cpd");
    o->SelectColorPallete(0);
    int palette = -1;
    ASSERT_TRUE(o->TryVoxelColoring(TopOf(o, 3, 0, 0), palette));
    // Voxel 3 is painted before voxel 1, and the record keeps that order instead of sorting. Two
    // appends give count 2 and version 2.
    ASSERT_TRUE(o->TryVoxelColoring(TopOf(o, 1, 0, 0), palette));
    o->SaveColoringProgressData();
    EXPECT_FALSE(o->NeedSaveColoringProgress());
    // Capacity is the voxel count; the entries past the count are 0.
    EXPECT_EQ(ReadFile("Model"), GoldenProgressFile({3, 1, 0, 0, 0}, 2, 2));
    EXPECT_EQ(o->GetVoxelColoringProgressDataFullPath(), FileOf("Model").string());
}

TEST_F(VoxelColoringProgressTest, ARecordReadFromAFileGrowsAndCountsItsChanges) {
    // A stored array as long as its count: the next append doubles it.
    ASSERT_TRUE(Base::Files::WriteAtomic(FileOf("Model"), GoldenProgressFile({3, 1}, 2, 2)));
    VoxelColoringObject* o = Make(Grid(5, 1, 1, 1, [](int, int, int) { return 0; }));
    o->RecorveryColorProgressInstantly(false);
    EXPECT_EQ(Record(o), (std::vector<int>{3, 1}));
    EXPECT_FALSE(o->NeedSaveColoringProgress());
    o->SelectColorPallete(0);
    int palette = -1;
    ASSERT_TRUE(o->TryVoxelColoring(TopOf(o, 0, 0, 0), palette));
    o->SaveColoringProgressData();
    // The third append finds the array of 2 full and doubles it to 4, which leaves one spare 0.
    // The version continues from the stored 2 to 3 instead of starting again.
    EXPECT_EQ(ReadFile("Model"), GoldenProgressFile({3, 1, 0, 0}, 3, 3));

    o->ResetForRecoloring();  // empties the record (a change) and deletes the file
    EXPECT_FALSE(Base::Files::Exists(FileOf("Model")));
    o->SelectColorPallete(-1);
    o->SelectColorPallete(0);
    ASSERT_TRUE(o->TryVoxelColoring(TopOf(o, 2, 0, 0), palette));
    o->SaveColoringProgressData();
    // Emptying keeps the array of 4, clears its entries and raises the version from 3 to 4; the
    // new append makes it 5.
    EXPECT_EQ(ReadFile("Model"), GoldenProgressFile({2, 0, 0, 0}, 1, 5));
}

TEST_F(VoxelColoringProgressTest, AFirstVisitStartsUncolouredWithEveryVoxelRemaining) {
    VoxelColoringObject* o = Make(FiveHundred());
    o->RecorveryColorProgressInstantly(false);
    EXPECT_EQ(ColouredCount(o), 0);
    EXPECT_EQ(Counts(o), Totals(o));
    // With no file the record stays null until the first voxel is painted, so callers have to
    // expect null here and not an empty record.
    EXPECT_FALSE(o->GetVoxelColoringProgressData());
    EXPECT_EQ(o->GetColoringProgressDataFileName(), "Model.cpd");
    EXPECT_FALSE(o->NeedSaveColoringProgress());
}

TEST_F(VoxelColoringProgressTest, AConsistentRecordIsShownAndKept) {
    std::vector<int> recorded;
    // 37 and 500 share no factor, so the 120 indices are all different, yet out of order: 13 gives
    // 481 and 14 gives 18. A restore that sorted them would fail the comparison below.
    for (int i = 0; i < 120; ++i)
        recorded.push_back((i * 37) % 500);
    WriteRecord("Model", recorded);
    VoxelColoringObject* o = Make(FiveHundred());
    o->RecorveryColorProgressInstantly(false);  // stored at 24 %
    EXPECT_EQ(Record(o), recorded);
    EXPECT_EQ(ColouredCount(o), 120);
    for (int i : recorded)
        EXPECT_TRUE(o->IsColoredVoxel(o->GetVoxelColoringStructure()->voxels[static_cast<std::size_t>(i)]));
    EXPECT_FALSE(o->NeedSaveColoringProgress());
    // Each recorded voxel takes one from the count of its own palette.
    auto remaining = Totals(o);
    for (int i : recorded)
        --remaining[o->GetVoxelColoringStructure()->voxels[static_cast<std::size_t>(i)].paletteIndex];
    EXPECT_EQ(Counts(o), remaining);
    EXPECT_EQ(o->GetColoringCompleteProgressPercent(), 24);
    EXPECT_EQ(o->GetMesh(0)->Colors(), *o->GetColors(0));  // uploaded
}

TEST_F(VoxelColoringProgressTest, RestoreRepairsRecordsThatDoNotFit) {
    // The field full is what the caller claims about the model. When it is true, the restore
    // always ends with all 500 voxels coloured, whatever the file holds. When it is false, a
    // record with an index outside the model is dropped together with its file, and nothing is
    // left to save.
    struct Case {
        const char* what;
        bool full;
        std::vector<int> record;
        bool written = true;  // false: no file at all
        int coloured;         // after the restore
        std::vector<int> recordAfter;
        bool fileAfter;
        bool needSave;
    };
    const std::vector<int> all = Range(500);
    // Still whole, but in an order AutoColoring would not produce, so a kept record can be told
    // from a refilled one.
    std::vector<int> reversed(all.rbegin(), all.rend());
    const std::vector<Case> cases = {
        {"complete and whole", true, reversed, true, 500, reversed, true, false},
        {"complete with one missing", true, Range(499), true, 500, all, false, true},
        // A repeated index counts once; the record is written again without it.
        {"complete with one repeated", true,
         [&] {
             // 501 entries for 500 voxels. The first occurrence is kept, so the result is 0 to 499
             // again.
             auto r = all;
             r.push_back(0);
             return r;
         }(),
         true, 500, all, true, true},
        {"complete with every index twice", true,
         [&] {
             // 1000 entries but only 500 different ones, so the length of a record does not tell
             // how many voxels it covers.
             auto r = all;
             r.insert(r.end(), all.begin(), all.end());
             return r;
         }(),
         true, 500, all, true, true},
        {"not complete with repeats", false, {1, 2, 2, 3, 1}, true, 3, {1, 2, 3}, true, true},
        {"complete with an index outside", true,
         [&] {
             // The length is still 500, but voxel 7 is missing and 500 is one past the last valid
             // index, 499.
             auto r = all;
             r[7] = 500;
             return r;
         }(),
         true, 500, all, false, true},
        {"complete without a file", true, {}, false, 500, all, false, true},
        // The progress file was written and the kill came before the save: the model is finished.
        {"not complete but whole", false, reversed, true, 500, reversed, true, false},
        {"not complete with an index outside", false, {1, 2, 900}, true, 0, {}, false, false},
        {"not complete with a negative index", false, {1, -1}, true, 0, {}, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A fresh name for each case, so no case finds the file left by the one before.
        const std::string name = "Model" + std::to_string(n++);
        if (c.written)
            WriteRecord(name, c.record);
        VoxelColoringObject* o = Make(FiveHundred(), name);
        o->RecorveryColorProgressInstantly(c.full);
        EXPECT_EQ(ColouredCount(o), c.coloured) << c.what;
        EXPECT_EQ(Record(o), c.recordAfter) << c.what;
        EXPECT_EQ(Base::Files::Exists(FileOf(name)), c.fileAfter) << c.what;
        EXPECT_EQ(o->NeedSaveColoringProgress(), c.needSave) << c.what;
        // Every recorded voxel is coloured and counted once.
        auto remaining = Totals(o);
        for (int i : c.recordAfter)
            --remaining[o->GetVoxelColoringStructure()->voxels[static_cast<std::size_t>(i)].paletteIndex];
        EXPECT_EQ(Counts(o), remaining) << c.what;
        // Five voxels make one percent and the division rounds down, so 3 coloured voxels give 0.
        EXPECT_EQ(o->GetColoringCompleteProgressPercent(), c.coloured == 500 ? 100 : c.coloured / 5)
            << c.what;
    }
}

TEST_F(VoxelColoringProgressTest, AnUnreadableFileIsReportedAndLeftUntilTheNextSave) {
    WriteRecord("Model", {1, 2, 3});
    auto bytes = ReadFile("Model");
    // Nine bytes are the closing byte and the last two of the three indices, four bytes each. The
    // array is then shorter than the length stated before it.
    bytes.resize(bytes.size() - 9);
    ASSERT_TRUE(Base::Files::WriteAtomic(FileOf("Model"), bytes));
    VoxelColoringObject* o = Make(FiveHundred());
    o->RecorveryColorProgressInstantly(false);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Failed to deserialize. : "));
    EXPECT_FALSE(o->GetVoxelColoringProgressData());
    EXPECT_EQ(ColouredCount(o), 0);
    // Reading must not delete or rewrite a damaged file; the save below is what replaces it.
    EXPECT_EQ(ReadFile("Model"), bytes);

    o->AutoColoring(true, false, 490);  // ten voxels
    o->SaveColoringProgressData();
    std::string error;
    auto saved = VoxelColoringProgressData::Deserialize(ReadFile("Model"), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->coloringOrderVoxelIndices.Count(), 10);

    // A completed object whose file cannot be read is shown complete, not blank.
    ASSERT_TRUE(Base::Files::WriteAtomic(FileOf("Done"), std::string("not a progress file")));
    VoxelColoringObject* done = Make(FiveHundred(), "Done");
    done->RecorveryColorProgressInstantly(true);
    EXPECT_EQ(ColouredCount(done), 500);
    EXPECT_EQ(Record(done), Range(500));

    // A stream of another class is not a record.
    Storage::Int32List list(1);
    list.Add(4);
    // The field name and the list are as in a real record and only the class name differs, so that
    // name alone must cause the refusal.
    Storage::NrbfListObject other{"Lib", "SomethingElse", "coloringOrderVoxelIndices", list};
    ASSERT_TRUE(Base::Files::WriteAtomic(FileOf("Other"), other.Write()));
    log.Clear();
    VoxelColoringObject* third = Make(FiveHundred(), "Other");
    // The result is true although no record comes out of it, so a caller has to look at the record
    // itself before using it.
    EXPECT_TRUE(third->LoadVoxelColoringProgressData());
    EXPECT_TRUE(
        log.Contains(Base::LogLevel::Error, "Failed to deserialize. : the stream holds a 'SomethingElse'"));
    EXPECT_FALSE(third->GetVoxelColoringProgressData());
}

TEST_F(VoxelColoringProgressTest, SavesWriteOnlyWhatWasRecordedSinceTheLastSave) {
    VoxelColoringObject* o = Make(FiveHundred());
    // 499 voxels are left out, so only voxel 0 is coloured and recorded.
    o->AutoColoring(true, false, 499);
    // No file name yet: the first save only names the file.
    o->SaveColoringProgressData();
    EXPECT_EQ(o->GetColoringProgressDataFileName(), "Model.cpd");
    EXPECT_FALSE(Base::Files::Exists(FileOf("Model")));
    EXPECT_TRUE(o->NeedSaveColoringProgress());
    o->SaveColoringProgressData();
    EXPECT_TRUE(Base::Files::Exists(FileOf("Model")));
    EXPECT_FALSE(o->NeedSaveColoringProgress());

    // Removed behind the object's back, so that any write by the next save would show as a new
    // file.
    ASSERT_TRUE(Base::Files::Delete(FileOf("Model")));
    o->SaveColoringProgressData();  // nothing new
    EXPECT_FALSE(Base::Files::Exists(FileOf("Model")));
    EXPECT_FALSE(o->LoadVoxelColoringProgressData());  // a record is held: kept, nothing read
    EXPECT_EQ(Record(o), std::vector<int>{0});
}

TEST_F(VoxelColoringProgressTest, AFailedWriteKeepsTheOldFileAndTheSaveFlag) {
    VoxelColoringObject* o = Make(FiveHundred());
    o->RecorveryColorProgressInstantly(false);
    o->AutoColoring(true, false, 498);
    o->SaveColoringProgressData();
    const auto first = ReadFile("Model");
    ASSERT_FALSE(first.empty());

    // The data directory refuses new files: the write fails before anything replaces the old one.
    o->AutoColoring(true, false, 497);
    const fs::path dir = Engine::Application::PersistentDataPath();
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    // A privileged user can write despite the permissions, so a probe finds out whether they hold.
    // If they do not, this half is skipped and the directory case below covers the failure.
    const bool refused = !Base::Files::WriteAtomic(dir / "probe", std::string("x"));
    if (refused) {
        o->SaveColoringProgressData();
        EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Failed to serialize. : "));
        EXPECT_TRUE(o->NeedSaveColoringProgress());
    }
    // Given back before the file is used again, since the later steps delete and create entries in
    // this directory.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(ReadFile("Model"), first);

    // The same with a directory standing where the file goes, which stops even a privileged user.
    ASSERT_TRUE(Base::Files::Delete(FileOf("Model")));
    // The entry inside keeps the directory from being empty, so a plain delete cannot remove it
    // either. The reset below relies on that.
    fs::create_directories(FileOf("Model") / "blocker");
    log.Clear();
    o->SaveColoringProgressData();
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Failed to serialize. : "));
    EXPECT_TRUE(o->NeedSaveColoringProgress());

    // Nor can the reset delete it; the reset is complete all the same.
    o->ResetForRecoloring();
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Failed to delete file. : "));
    EXPECT_TRUE(Record(o).empty());
    fs::remove_all(FileOf("Model"));
    o->AutoColoring(true, false, 499);
    o->SaveColoringProgressData();
    EXPECT_FALSE(o->NeedSaveColoringProgress());
    EXPECT_TRUE(fs::is_regular_file(FileOf("Model")));
}

TEST_F(VoxelColoringProgressTest, TheFileNameNeverLeavesTheDataDirectory) {
    const fs::path data = Engine::Application::PersistentDataPath();
    struct Case {
        std::string objectName;
        std::string expectedFile;  // "" when refused
    };
    // Only the part after the last separator is kept, with both kinds of slash counting as
    // separators.
    const std::vector<Case> cases = {
        {"Tree", "Tree.cpd"},
        {"../../escape", "escape.cpd"},
        {"dir\\\\inner", "inner.cpd"},
        {"/abs/path", "path.cpd"},
    };
    for (const Case& c : cases) {
        VoxelColoringObject* o = Make(Grid(2, 1, 1, 1, [](int, int, int) { return 0; }), "Model");
        // Renamed before the restore, because that is when the file name is taken from the
        // object's name.
        o->GetGameObject()->SetName(c.objectName);
        o->RecorveryColorProgressInstantly(false);
        // Leaves nothing out, so both voxels are recorded and the save has something to write.
        o->AutoColoring(true, false, 0);
        o->SaveColoringProgressData();
        EXPECT_EQ(o->GetVoxelColoringProgressDataFullPath(), (data / c.expectedFile).string())
            << c.objectName;
        EXPECT_TRUE(fs::is_regular_file(data / c.expectedFile)) << c.objectName;
    }
    // Looks through the whole temporary tree, since a misplaced file would not show up in the
    // check of the expected path.
    for (const auto& entry : fs::recursive_directory_iterator(dataDir.Path())) {
        EXPECT_FALSE(entry.path().extension() == ".cpd" && entry.path().parent_path() != data)
            << entry.path();
    }
    // A design-time name that cannot be made a plain file name is refused.
    Place(Grid(2, 1, 1, 1, [](int, int, int) { return 0; }), "Bad");
    auto text = Base::Files::ReadText(resources / "Models" / "Bad.json");
    ASSERT_TRUE(text);
    auto j = nlohmann::json::parse(*text);
    // The last part is "..", which is a directory and not a file name, so taking the last part
    // does not help here.
    j["components"][0]["coloringProgressDataFaileName"] = "sub/..";
    ASSERT_TRUE(Base::Files::WriteAtomic(resources / "Models" / "Bad.json", j.dump()));
    // Drops loaded assets so that the load below reads the edited JSON.
    Engine::Assets::ClearCache();
    auto* bad =
        Engine::Instantiate(Engine::Resources::Load("Models/Bad"))->GetComponent<VoxelColoringObject>();
    bad->Setup();
    EXPECT_FALSE(bad->LoadVoxelColoringProgressData());
    bad->AutoColoring(true, false, 0);
    bad->SaveColoringProgressData();
    EXPECT_TRUE(
        log.Contains(Base::LogLevel::Error, "Failed to serialize. : refused progress file name 'sub/..'"));
    // The refused name is not replaced by one made from the object's name. The progress stays
    // unsaved and flagged, and the full path is empty.
    EXPECT_TRUE(bad->NeedSaveColoringProgress());
    EXPECT_EQ(bad->GetVoxelColoringProgressDataFullPath(), "");
}

TEST_F(VoxelColoringProgressTest, AResetEmptiesTheRecordAndDeletesTheFile) {
    WriteRecord("Model", {4, 5, 6});
    VoxelColoringObject* o = Make(FiveHundred());
    o->RecorveryColorProgressInstantly(false);
    // The restore leaves the flag false, so it is set by hand to show that the reset does not
    // touch it.
    o->SetNeedSaveColoringProgress(true);
    const VoxelColoringProgressData* record = o->GetVoxelColoringProgressData();
    o->ResetForRecoloring();
    EXPECT_EQ(o->GetVoxelColoringProgressData(), record);  // the record object stays, emptied
    EXPECT_TRUE(Record(o).empty());
    EXPECT_EQ(ColouredCount(o), 0);
    EXPECT_EQ(Counts(o), Totals(o));
    EXPECT_FALSE(Base::Files::Exists(FileOf("Model")));
    EXPECT_TRUE(o->NeedSaveColoringProgress());  // left as it was
    // Resetting again with an empty record and no file must also work.
    o->ResetColoringProgressData();
    EXPECT_TRUE(Record(o).empty());
}

TEST_F(VoxelColoringProgressTest, TheTimedReplayKeepsPaceWithRealTime) {
    // 100 voxels in 2 seconds are 50 a second. A frame of 0.1 s has to paint five, while one of
    // 1/60 s is due less than one, so the replay must follow elapsed time and not paint a fixed
    // number per frame.
    for (float dt : {0.1f, 1.0f / 60.0f}) {
        const std::string name = dt > 0.05f ? "Slow" : "Fast";
        WriteRecord(name, Range(100));
        VoxelColoringObject* o = Make(FiveHundred(), name);
        o->RecorveryColorProgressInstantly(false);
        const auto counts = Counts(o);
        o->StartTimeFlowRecorveryColoringProgress(2.0f);
        EXPECT_TRUE(o->IsRecoveringTimeFlow());
        EXPECT_EQ(ColouredCount(o), 0);                   // everything starts uncoloured
        o->StartTimeFlowRecorveryColoringProgress(2.0f);  // already running: ignored
        Tick(static_cast<int>(std::lround(1.0f / dt)), dt);
        EXPECT_NEAR(ColouredCount(o), 50, 1) << dt;
        // Brings the total to 2.2 seconds, past the end of the replay; the two frames after it let
        // the routine finish.
        Tick(static_cast<int>(std::lround(1.2f / dt)), dt);
        EXPECT_EQ(ColouredCount(o), 100) << dt;
        Tick(2, dt);
        EXPECT_FALSE(o->IsRecoveringTimeFlow());
        EXPECT_EQ(Record(o), Range(100));  // the replay changes faces only
        EXPECT_EQ(Counts(o), counts);
    }
}

TEST_F(VoxelColoringProgressTest, AReplayEndedByDeactivationCanBeStartedAgain) {
    WriteRecord("Model", Range(100));
    VoxelColoringObject* o = Make(FiveHundred());
    o->RecorveryColorProgressInstantly(false);
    o->StartTimeFlowRecorveryColoringProgress(2.0f);
    // Half a second of the two, so the replay is cut off with about a quarter of the voxels shown.
    Tick(30, 1.0f / 60.0f);
    o->GetGameObject()->SetActive(false);  // ends the routine where it is
    o->GetGameObject()->SetActive(true);
    // The running state has to end with the routine. If it stayed set, the next start would be
    // ignored as already running.
    EXPECT_FALSE(o->IsRecoveringTimeFlow());
    o->StartTimeFlowRecorveryColoringProgress(1.0f);
    EXPECT_TRUE(o->IsRecoveringTimeFlow());
    EXPECT_EQ(ColouredCount(o), 0);
    // 1.5 seconds, enough for the new one-second replay to finish.
    Tick(90, 1.0f / 60.0f);
    EXPECT_EQ(ColouredCount(o), 100);
    EXPECT_FALSE(o->IsRecoveringTimeFlow());
}

TEST_F(VoxelColoringProgressTest, TheReplayStopsAtAnIndexOutsideTheVoxels) {
    WriteRecord("Model", {3, 4, 900, 5});
    VoxelColoringObject* o = Make(FiveHundred());
    // RecorveryColorProgressInstantly would drop this record because of index 900, and the replay
    // would never meet it.
    ASSERT_TRUE(o->LoadVoxelColoringProgressData());  // read as it is, without the restore's repair
    o->StartTimeFlowRecorveryColoringProgress(0.0f);  // no pace to keep: everything at once
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error,
                             "TimeFlowRecovery : voxelIndex >= voxelColoringStructure.voxels.Length"));
    // Voxels 3 and 4 come before the bad index and stay coloured; voxel 5 comes after it and is
    // not reached. The frames below show that nothing resumes later.
    EXPECT_EQ(ColouredCount(o), 2);
    EXPECT_FALSE(o->IsRecoveringTimeFlow());
    Tick(3);
    EXPECT_EQ(ColouredCount(o), 2);
}

}  // namespace
}  // namespace ColoringTests
