/*
 * Writes and reads one fixed layout of records: a class with a single list member, the list, and
 * its backing array. Write emits the records in order, and Read walks the same order through
 * Parser, checking each fixed value and keeping only the names, the count, the counter and the
 * array. The two must change together, since a field added to one alone breaks the round trip.
 * Write throws on an oversized string, while Read returns nothing and sets a reason.
 */
#include "platform/storage/NrbfListObject.h"

#include <limits>
#include <stdexcept>

#include "platform/base/ByteReader.h"

namespace Storage {
namespace {

// Record types of the format.
constexpr std::uint8_t SerializedStreamHeader = 0;
constexpr std::uint8_t SystemClassWithMembersAndTypes = 4;
constexpr std::uint8_t ClassWithMembersAndTypes = 5;
constexpr std::uint8_t MemberReference = 9;
constexpr std::uint8_t MessageEnd = 11;
constexpr std::uint8_t BinaryLibrary = 12;
constexpr std::uint8_t ArraySinglePrimitive = 15;

// Binary and primitive type codes.
constexpr std::uint8_t BinaryTypePrimitive = 0;
constexpr std::uint8_t BinaryTypeSystemClass = 3;
constexpr std::uint8_t BinaryTypePrimitiveArray = 7;
constexpr std::uint8_t PrimitiveInt32 = 8;

// The ids the serialiser hands out, in the order it meets the objects.
constexpr std::int32_t RootId = 1;
// The records refer to each other by these ids: the class names its library by 2 and its list by
// 3, and the list names its array by 4. Read insists on the same numbers.
constexpr std::int32_t LibraryId = 2;
constexpr std::int32_t ListId = 3;
constexpr std::int32_t ArrayId = 4;

// The limit is the largest length that Parser::String can take back, 2147483647.
void WriteLengthPrefixed(Base::ByteWriter& w, const std::string& text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error("string too long for the stream");
    }
    w.WriteLengthPrefixedString(text);
}

/// Reads the stream record by record; the first failure names the byte where it happened.
class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes) : r_(bytes) {}

    // Keeps the first reason only and returns false, so a check can end in `return Fail(...)`.
    bool Fail(const std::string& what) {
        if (error_.empty())
            error_ = what + " at byte " + std::to_string(r_.Position());
        return false;
    }
    const std::string& Error() const { return error_; }

    bool Byte(std::uint8_t& out) { return r_.ReadUInt8(out) || Fail("unexpected end of stream"); }
    bool Int(std::int32_t& out) { return r_.ReadInt32(out) || Fail("unexpected end of stream"); }

    bool Expect(std::uint8_t expected, const char* what) {
        // The position is noted before reading, so the message points at the start of the
        // unexpected value, not past it.
        std::size_t at = r_.Position();
        std::uint8_t b = 0;
        if (!Byte(b))
            return false;
        if (b == expected)
            return true;
        error_ = std::string("expected ") + what + " (" + std::to_string(expected) + "), found " +
                 std::to_string(b) + " at byte " + std::to_string(at);
        return false;
    }
    bool ExpectInt(std::int32_t expected, const char* what) {
        std::size_t at = r_.Position();
        std::int32_t v = 0;
        if (!Int(v))
            return false;
        if (v == expected)
            return true;
        error_ = std::string("expected ") + what + " " + std::to_string(expected) + ", found " +
                 std::to_string(v) + " at byte " + std::to_string(at);
        return false;
    }

    // The length comes in groups of 7 bits, lowest first, with the high bit set on all but the
    // last byte. Bytes AC 02 give 44 + (2 << 7) = 300.
    bool String(std::string& out) {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t b = 0;
            if (!Byte(b))
                return false;
            // The fifth byte may add only 3 bits (28 + 3 = 31) and may not ask for a sixth, which
            // bounds the loop and keeps the length within a positive Int32.
            if (shift == 28 && (b & 0xF8))
                return Fail("string length out of range");
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) {
                // The writer never spends a byte on nothing: a last byte of 0 after others is not its form.
                if (b == 0 && shift > 0)
                    return Fail("string length in a longer form than needed");
                break;
            }
        }
        // Checked before the text is read, so a made-up length cannot cause a large allocation.
        if (length > r_.Remaining())
            return Fail("string longer than the stream");
        r_.ReadString(length, out);
        return true;
    }
    bool ExpectString(const std::string& expected, const char* what) {
        std::size_t at = r_.Position();
        std::string s;
        if (!String(s))
            return false;
        if (s == expected)
            return true;
        error_ = std::string("expected ") + what + " '" + expected + "' at byte " + std::to_string(at);
        return false;
    }

    bool Int32Array(std::int32_t count, std::vector<std::int32_t>& out) {
        if (count < 0)
            return Fail("negative array length");
        // Dividing the bytes left avoids an overflow that multiplying the count could bring. With
        // 11 bytes left, 11 / 4 = 2, so a count of 3 is refused before the resize.
        if (static_cast<std::size_t>(count) > r_.Remaining() / 4)
            return Fail("array longer than the stream");
        out.resize(static_cast<std::size_t>(count));
        // The results need no check here, as the bytes were counted above.
        for (auto& v : out)
            r_.ReadInt32(v);
        return true;
    }

    bool AtEnd() const { return r_.AtEnd(); }

private:
    // Each successful read moves this on, so the checks must run in the order of the stream.
    Base::ByteReader r_;
    std::string error_;
};

}  // namespace

// Made once and kept for the whole run, so the returned reference stays valid. Write puts the
// string in twice, as the member's type and as the list's class name, and Read compares both.
const std::string& NrbfListObject::ListTypeName() {
    static const std::string name =
        "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";
    return name;
}

std::vector<std::uint8_t> NrbfListObject::Write() const {
    Base::ByteWriter w;
    w.WriteUInt8(SerializedStreamHeader);
    w.WriteInt32(RootId);
    w.WriteInt32(-1);  // no header object
    w.WriteInt32(1);   // format version 1.0
    w.WriteInt32(0);

    // The library comes before the class record, which refers to it by id.
    w.WriteUInt8(BinaryLibrary);
    w.WriteInt32(LibraryId);
    WriteLengthPrefixed(w, libraryName);

    w.WriteUInt8(ClassWithMembersAndTypes);
    w.WriteInt32(RootId);
    WriteLengthPrefixed(w, className);
    // One member: its name, then its type code, then the type's name. The library id closes the
    // record's description, and the member's value follows as a reference to the list.
    w.WriteInt32(1);
    WriteLengthPrefixed(w, memberName);
    w.WriteUInt8(BinaryTypeSystemClass);
    WriteLengthPrefixed(w, ListTypeName());
    w.WriteInt32(LibraryId);
    w.WriteUInt8(MemberReference);
    w.WriteInt32(ListId);

    w.WriteUInt8(SystemClassWithMembersAndTypes);
    w.WriteInt32(ListId);
    WriteLengthPrefixed(w, ListTypeName());
    // Three members: all the names first, then the three type codes, then the element type of
    // each, and only then the values. The list's record carries no library id, unlike the class's.
    w.WriteInt32(3);
    WriteLengthPrefixed(w, "_items");
    WriteLengthPrefixed(w, "_size");
    WriteLengthPrefixed(w, "_version");
    w.WriteUInt8(BinaryTypePrimitiveArray);
    w.WriteUInt8(BinaryTypePrimitive);
    w.WriteUInt8(BinaryTypePrimitive);
    w.WriteUInt8(PrimitiveInt32);
    w.WriteUInt8(PrimitiveInt32);
    w.WriteUInt8(PrimitiveInt32);
    w.WriteUInt8(MemberReference);
    // The array is given by reference, while the count and the counter stand in the record itself.
    w.WriteInt32(ArrayId);
    w.WriteInt32(list.Count());
    w.WriteInt32(list.Version());

    w.WriteUInt8(ArraySinglePrimitive);
    w.WriteInt32(ArrayId);
    // The length is the capacity, not the count, so a list with 3 entries and room for 4 writes 4
    // numbers and comes back with the same capacity.
    w.WriteInt32(list.Capacity());
    w.WriteUInt8(PrimitiveInt32);
    for (std::int32_t v : list.BackingArray())
        w.WriteInt32(v);

    w.WriteUInt8(MessageEnd);
    return w.Take();
}

std::optional<NrbfListObject> NrbfListObject::Read(std::span<const std::uint8_t> bytes, std::string& error) {
    Parser p(bytes);
    NrbfListObject o;
    std::int32_t size = 0, version = 0, length = 0;
    std::vector<std::int32_t> items;
    // The chain stops at the first check that fails, so later ones never read from a wrong
    // position and the error names the first mismatch. The order of the terms is the order of the
    // bytes.
    bool ok =
        p.Expect(SerializedStreamHeader, "the stream header") && p.ExpectInt(RootId, "root id") &&
        p.ExpectInt(-1, "header id") && p.ExpectInt(1, "major version") && p.ExpectInt(0, "minor version") &&
        // The class's library.
        p.Expect(BinaryLibrary, "a library record") && p.ExpectInt(LibraryId, "library id") &&
        p.String(o.libraryName) &&
        // The class with its one member.
        p.Expect(ClassWithMembersAndTypes, "a class record") && p.ExpectInt(RootId, "object id") &&
        p.String(o.className) && p.ExpectInt(1, "member count") && p.String(o.memberName) &&
        p.Expect(BinaryTypeSystemClass, "a system-class member") &&
        p.ExpectString(ListTypeName(), "member type") && p.ExpectInt(LibraryId, "library id") &&
        p.Expect(MemberReference, "a member reference") && p.ExpectInt(ListId, "list id") &&
        // The list.
        p.Expect(SystemClassWithMembersAndTypes, "a system-class record") && p.ExpectInt(ListId, "list id") &&
        p.ExpectString(ListTypeName(), "list type") && p.ExpectInt(3, "member count") &&
        p.ExpectString("_items", "member name") && p.ExpectString("_size", "member name") &&
        p.ExpectString("_version", "member name") && p.Expect(BinaryTypePrimitiveArray, "an array member") &&
        p.Expect(BinaryTypePrimitive, "a primitive member") &&
        p.Expect(BinaryTypePrimitive, "a primitive member") && p.Expect(PrimitiveInt32, "Int32") &&
        p.Expect(PrimitiveInt32, "Int32") && p.Expect(PrimitiveInt32, "Int32") &&
        p.Expect(MemberReference, "a member reference") && p.ExpectInt(ArrayId, "array id") && p.Int(size) &&
        p.Int(version) &&
        // The backing array.
        p.Expect(ArraySinglePrimitive, "a primitive array record") && p.ExpectInt(ArrayId, "array id") &&
        p.Int(length) && p.Expect(PrimitiveInt32, "Int32") && p.Int32Array(length, items) &&
        p.Expect(MessageEnd, "the end record");
    // The tests after the chain run only if it passed, which keeps an earlier reason in place.
    if (ok && !p.AtEnd())
        ok = p.Fail("trailing bytes after the end record");
    // Int32List's constructor throws on such a count; testing it here turns a bad stream into an
    // ordinary refusal.
    if (ok && (size < 0 || size > length))
        ok = p.Fail("list count " + std::to_string(size) + " outside its array");
    if (!ok) {
        error = p.Error();
        // The names read so far go with the local object; the caller gets only the reason.
        return std::nullopt;
    }
    o.list = Int32List(std::move(items), size, version);
    return o;
}

}  // namespace Storage
