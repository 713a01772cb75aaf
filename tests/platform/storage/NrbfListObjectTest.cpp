#include <gtest/gtest.h>

#include <string>

#include "platform/storage/Int32List.h"
#include "platform/storage/NrbfListObject.h"

namespace {

using Storage::Int32List;
using Storage::NrbfListObject;

// Little-endian helpers for writing the expected bytes by hand.
void Put(std::vector<std::uint8_t>& b, std::initializer_list<int> bytes) {
    for (int v : bytes)
        b.push_back(static_cast<std::uint8_t>(v));
}
void PutInt(std::vector<std::uint8_t>& b, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}
void PutString(std::vector<std::uint8_t>& b, const std::string& s) {
    b.push_back(static_cast<std::uint8_t>(s.size()));  // all strings here are shorter than 128
    b.insert(b.end(), s.begin(), s.end());
}

const std::string ListType =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

std::vector<std::uint8_t> Golden(const std::string& library, const std::vector<std::int32_t>& array, int size,
                                 int version) {
    std::vector<std::uint8_t> b;
    Put(b, {0x00});
    PutInt(b, 1);
    PutInt(b, -1);
    PutInt(b, 1);
    PutInt(b, 0);
    Put(b, {0x0C});
    PutInt(b, 2);
    PutString(b, library);
    Put(b, {0x05});
    PutInt(b, 1);
    PutString(b, "Holder");
    PutInt(b, 1);
    PutString(b, "values");
    Put(b, {0x03});
    PutString(b, ListType);
    PutInt(b, 2);
    Put(b, {0x09});
    PutInt(b, 3);
    Put(b, {0x04});
    PutInt(b, 3);
    PutString(b, ListType);
    PutInt(b, 3);
    PutString(b, "_items");
    PutString(b, "_size");
    PutString(b, "_version");
    Put(b, {0x07, 0x00, 0x00, 0x08, 0x08, 0x08, 0x09});
    PutInt(b, 4);
    PutInt(b, size);
    PutInt(b, version);
    Put(b, {0x0F});
    PutInt(b, 4);
    PutInt(b, static_cast<std::int32_t>(array.size()));
    Put(b, {0x08});
    for (std::int32_t v : array)
        PutInt(b, v);
    Put(b, {0x0B});
    return b;
}

NrbfListObject Holder(Int32List list,
                      std::string library = "Lib, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null") {
    NrbfListObject o;
    o.libraryName = std::move(library);
    o.className = "Holder";
    o.memberName = "values";
    o.list = std::move(list);
    return o;
}

TEST(Int32ListTest, GrowsLikeThePlatformListAndCountsModifications) {
    Int32List list(3);
    EXPECT_EQ(list.Capacity(), 3);
    for (int v : {10, 20, 30})
        list.Add(v);
    EXPECT_EQ(list.Capacity(), 3);
    list.Add(40);  // full: the capacity doubles
    EXPECT_EQ(list.Capacity(), 6);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Version(), 4);
    EXPECT_EQ(std::vector<std::int32_t>(list.BackingArray().begin(), list.BackingArray().end()),
              (std::vector<std::int32_t>{10, 20, 30, 40, 0, 0}));

    list.Clear();  // zeroes the entries, keeps the array
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 6);
    EXPECT_EQ(list.Version(), 5);
    for (std::int32_t v : list.BackingArray())
        EXPECT_EQ(v, 0);
    list.Clear();
    EXPECT_EQ(list.Version(), 6);  // also when already empty

    Int32List empty;
    empty.Add(1);
    EXPECT_EQ(empty.Capacity(), 4);
}

TEST(Int32ListTest, RemovingRepeatsKeepsFirstsInOrderAndTheArrayAsStored) {
    Int32List list({7, 3, 7, 9, 3, 3, 0, 0}, 6, 11);
    EXPECT_EQ(list.RemoveRepeats(), 3);
    EXPECT_EQ(std::vector<std::int32_t>(list.BackingArray().begin(), list.BackingArray().end()),
              (std::vector<std::int32_t>{7, 3, 9, 0, 0, 0, 0, 0}));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Version(), 12);
    EXPECT_EQ(list.RemoveRepeats(), 0);
    EXPECT_EQ(list.Version(), 12);  // nothing changed
}

TEST(NrbfListObjectTest, WritesTheSerialiserGraphByteForByte) {
    Int32List list(5);
    list.Add(7);
    list.Add(-2);
    const auto o = Holder(list);
    EXPECT_EQ(o.Write(), Golden(o.libraryName, {7, -2, 0, 0, 0}, 2, 2));
}

TEST(NrbfListObjectTest, ReadsWhatItWritesWhateverTheLibraryName) {
    for (const std::string& library : std::vector<std::string>{"", "A", std::string(300, 'q')}) {
        Int32List list(2);
        for (int v : {5, 6, 7})
            list.Add(v);
        list.Clear();
        list.Add(9);
        const auto bytes = Holder(list, library).Write();
        std::string error;
        auto read = NrbfListObject::Read(bytes, error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(read->libraryName, library);
        EXPECT_EQ(read->className, "Holder");
        EXPECT_EQ(read->memberName, "values");
        EXPECT_EQ(read->list.Count(), 1);
        EXPECT_EQ(read->list.Capacity(), 4);
        EXPECT_EQ(read->list.Version(), 5);
        EXPECT_EQ(read->list[0], 9);
        EXPECT_EQ(read->Write(), bytes);
    }
}

TEST(NrbfListObjectTest, EveryTruncationIsRefused) {
    Int32List list(4);
    list.Add(1);
    const auto bytes = Holder(list).Write();
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::string error;
        EXPECT_FALSE(NrbfListObject::Read(std::span(bytes.data(), n), error)) << n;
        EXPECT_FALSE(error.empty());
    }
}

TEST(NrbfListObjectTest, MalformedStreamsAreRefusedWithAReason) {
    Int32List list(2);
    list.Add(3);
    const auto good = Holder(list).Write();
    const std::size_t arrayLength = good.size() - 1 - 2 * 4 - 1 - 4;  // offset of the array's length
    const std::size_t listSize = arrayLength - 1 - 4 - 4 - 4;         // offset of "_size"
    struct Case {
        const char* what;
        std::size_t offset;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"root id", 1, {2, 0, 0, 0}},
        {"record type", 17, {0x0D}},
        {"library id", 18, {3, 0, 0, 0}},
        {"array length past the end", arrayLength, {0xFF, 0xFF, 0xFF, 0x7F}},
        {"negative array length", arrayLength, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"list count above the array", listSize, {3, 0, 0, 0}},
        {"negative list count", listSize, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"array element type", arrayLength + 4, {0x07}},
        {"end record", good.size() - 1, {0x0A}},
    };
    for (const Case& c : cases) {
        auto bytes = good;
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.offset));
        std::string error;
        EXPECT_FALSE(NrbfListObject::Read(bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    auto trailing = good;
    trailing.push_back(0);
    std::string error;
    EXPECT_FALSE(NrbfListObject::Read(trailing, error));
    EXPECT_NE(error.find("trailing"), std::string::npos);

    // A string whose length prefix claims more bytes than the stream has.
    auto longString = good;
    longString[22] = 0xFF;  // the library name's length prefix
    longString[23] = 0xFF;
    longString[24] = 0x7F;
    EXPECT_FALSE(NrbfListObject::Read(longString, error));
    EXPECT_NE(error.find("longer than the stream"), std::string::npos) << error;

    // The same length in a needlessly long form: not what the writer writes.
    auto overlong = good;
    const std::uint8_t length = overlong[22];
    overlong[22] = static_cast<std::uint8_t>(length | 0x80);
    overlong.insert(overlong.begin() + 23, 0x00);
    EXPECT_FALSE(NrbfListObject::Read(overlong, error));
}

}  // namespace
