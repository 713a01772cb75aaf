/*
 * Opens a zip archive from a file or from memory through libzip and serves its entries by
 * lowercased path. Both ways of opening end in the same indexing step, which maps each path to its
 * entry number and rejects the whole archive on a bad name. Lookups lowercase their argument and
 * go through that index. Unloading closes the archive but keeps the index, so a null archive
 * pointer is what marks a bundle as unloaded.
 */
#include "platform/bundles/Bundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>

#include "platform/bundles/SafePath.h"

namespace Bundles {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned parameter matters: `tolower` is undefined for negative values, which bytes
    // above 127 would be where `char` is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

Bundle::Bundle(zip* archive, std::string name, std::vector<std::uint8_t> memory)
    : archive_(archive), name_(std::move(name)), memory_(std::move(memory)) {}

Bundle::~Bundle() {
    // Runs before the members are destroyed, so the archive is closed while the bytes it may read
    // from still exist.
    Unload();
}

Base::Result<std::shared_ptr<Bundle>> Bundle::OpenFile(const std::filesystem::path& path, std::string name) {
    int code = 0;
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive)
        return Base::Status::Fail("Cannot open the bundle '" + name + "' (" + path.filename().string() +
                                  "): " + ZipErrorText(code));
    auto bundle = std::shared_ptr<Bundle>(new Bundle(archive, std::move(name), {}));
    // From here the bundle owns the archive, so returning a failure also closes it through the
    // destructor.
    if (Base::Status indexed = bundle->IndexEntries(); !indexed)
        return indexed;
    return bundle;
}

Base::Result<std::shared_ptr<Bundle>> Bundle::OpenMemory(std::vector<std::uint8_t> bytes, std::string name) {
    // The archive reads the bytes in place: they move into the bundle first and stay while it is open.
    auto bundle = std::shared_ptr<Bundle>(new Bundle(nullptr, std::move(name), std::move(bytes)));
    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t* source =
        zip_source_buffer_create(bundle->memory_.data(), bundle->memory_.size(), 0, &zerror);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerror) : nullptr;
    if (!archive) {
        // The message is copied out of the error before the error is released.
        Base::Status failure = Base::Status::Fail("Cannot open the bundle '" + bundle->name_ +
                                                  "': " + zip_error_strerror(&zerror));
        zip_error_fini(&zerror);
        // A successful open takes over the source; after a failed one it still belongs to this
        // function.
        if (source)
            zip_source_free(source);
        return failure;
    }
    zip_error_fini(&zerror);
    bundle->archive_ = archive;
    if (Base::Status indexed = bundle->IndexEntries(); !indexed)
        return indexed;
    return bundle;
}

Base::Status Bundle::IndexEntries() {
    zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        // Raw names are the stored bytes, without conversion to another encoding.
        const char* raw = zip_get_name(archive_, index, ZIP_FL_ENC_RAW);
        if (!raw)
            return Base::Status::Fail("The bundle '" + name_ + "' has an entry without a name");
        std::string_view entry(raw);
        if (entry.ends_with('/'))
            continue;  // a folder entry holds no asset
        std::string key = Lower(entry);
        if (!SafePath::IsSafeRelativePath(key))
            return Base::Status::Fail("The bundle '" + name_ +
                                      "' has an entry whose name is not a safe path");
        // "UI/A.png" and "ui/a.png" share the key "ui/a.png"; the second insertion fails, since a
        // lookup could not tell the two apart.
        if (!entries_.emplace(std::move(key), index).second)
            return Base::Status::Fail("The bundle '" + name_ + "' has two entries of one asset path");
    }
    if (entries_.empty())
        return Base::Status::Fail("The bundle '" + name_ + "' holds no asset");
    return Base::Status::Ok();
}

bool Bundle::Exists(std::string_view path) const {
    return archive_ && entries_.contains(Lower(path));
}

std::optional<std::vector<std::uint8_t>> Bundle::Read(std::string_view path, std::string* error) const {
    // Fills the optional error text and yields the empty result, so each failure below is a single
    // return.
    auto fail = [&](std::string message) -> std::optional<std::vector<std::uint8_t>> {
        if (error)
            *error = std::move(message);
        return std::nullopt;
    };
    // The index outlives unloading, so the archive must be checked before an entry is looked up.
    if (!archive_)
        return fail("The bundle '" + name_ + "' is unloaded");
    auto it = entries_.find(Lower(path));
    if (it == entries_.end())
        return fail("No asset '" + std::string(path) + "' in bundle '" + name_ + "'");
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size counts only when its valid bit is set, as libzip may leave fields unfilled.
    if (zip_stat_index(archive_, it->second, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return fail("Cannot read '" + it->first + "' in bundle '" + name_ + "'");
    // Checked before the buffer is allocated, so a huge declared size costs no memory. The limit
    // is 256 << 20 = 268435456 bytes, and an entry of exactly that size passes.
    if (stat.size > MaxEntryBytes)
        return fail("The asset '" + it->first + "' in bundle '" + name_ + "' is too large");
    zip_file_t* file = zip_fopen_index(archive_, it->second, 0);
    if (!file)
        return fail("Cannot read '" + it->first + "' in bundle '" + name_ + "': " + zip_strerror(archive_));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
    std::size_t got = 0;
    bool failed = false;
    while (got < bytes.size()) {
        // A read may return fewer bytes than asked for, hence the loop. Zero here means the entry
        // ended before its declared size and counts as a failure, like a negative result.
        zip_int64_t n = zip_fread(file, bytes.data() + got, bytes.size() - got);
        if (n <= 0) {
            failed = true;
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    // One read more reaches the end of the entry, where its CRC is checked.
    std::uint8_t extra = 0;
    // Zero is the only good answer: a positive count means more data than declared, a negative one
    // a read or CRC error. An empty entry skips the loop and is still checked here.
    if (!failed && zip_fread(file, &extra, 1) != 0)
        failed = true;
    // Taken before closing, because the text belongs to the open file handle.
    std::string reason = failed ? zip_file_strerror(file) : "";
    zip_fclose(file);
    if (failed)
        return fail("Cannot read '" + it->first + "' in bundle '" + name_ + "': " + reason);
    return bytes;
}

std::vector<std::string> Bundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    // The map iterates in key order, which gives the sorted result. The names remain available
    // after unloading.
    for (const auto& [name, index] : entries_)
        names.push_back(name);
    return names;
}

void Bundle::Unload() {
    if (archive_) {
        // Closes without writing anything back; clearing the pointer makes a second call harmless.
        zip_discard(archive_);
        archive_ = nullptr;
    }
}

}  // namespace Bundles
