/*
 * Builds a zip archive in memory with libzip and, for Write, stores it and describes it in a
 * BundleInfo. Build brings the assets into one fixed form first (lower-case paths, sorted, no
 * duplicates) and gives each entry the same time and mode, so the bytes depend on the assets alone
 * and not on their order or the clock. The size and both hashes are taken from the very bytes that
 * were written.
 */
#include "tools/contentpack/BundleWriter.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/base/Files.h"
#include "platform/base/Sha256.h"
#include "platform/bundles/SafePath.h"

namespace ContentPack {
namespace {

/// 1980-01-01 00:00, the first time a zip entry can carry.
constexpr zip_uint16_t FixedDosTime = 0;
// A DOS date holds the years since 1980 from bit 9 up, the month in bits 5 to 8 and the day in
// bits 0 to 4, so this is 0 + 32 + 1 = 33.
constexpr zip_uint16_t FixedDosDate = (0 << 9) | (1 << 5) | 1;
// For an entry marked as made on Unix, the upper 16 bits hold the file mode: a regular file,
// rw-r--r--.
constexpr zip_uint32_t RegularFileMode = 0100644u << 16;

// The character goes through unsigned char because tolower is undefined for negative values, which
// bytes above 127 can be.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A read gives 0 at the end and a negative number on failure, so n is looked at again after the
// loop to tell the two apart.
Base::Result<std::vector<std::uint8_t>> ReadAllOf(zip_source_t* source) {
    if (zip_source_open(source) != 0)
        return Base::Status::Fail(std::string("Cannot read the archive back: ") +
                                  zip_error_strerror(zip_source_error(source)));
    std::vector<std::uint8_t> bytes;
    std::uint8_t block[1 << 16];
    zip_int64_t n = 0;
    while ((n = zip_source_read(source, block, sizeof block)) > 0)
        bytes.insert(bytes.end(), block, block + n);
    zip_source_close(source);
    if (n < 0)
        return Base::Status::Fail("Cannot read the archive back");
    return bytes;
}

}  // namespace

Base::Result<std::vector<std::uint8_t>> BundleWriter::Build(std::vector<BundleAsset> assets) {
    if (assets.empty())
        return Base::Status::Fail("A bundle holds at least one asset");
    // Lowering comes before the checks, so "A.png" and "a.png" count as one path.
    for (auto& asset : assets) {
        asset.path = Lower(asset.path);
        if (!Bundles::SafePath::IsSafeRelativePath(asset.path))
            return Base::Status::Fail("The asset path '" + asset.path + "' is not a safe path");
    }
    // Sorting fixes the entry order and puts equal paths side by side, so comparing neighbours
    // finds every duplicate.
    std::sort(assets.begin(), assets.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    for (std::size_t i = 1; i < assets.size(); ++i) {
        if (assets[i].path == assets[i - 1].path)
            return Base::Status::Fail("The asset path '" + assets[i].path + "' is given twice");
    }

    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t* output = zip_source_buffer_create(nullptr, 0, 0, &zerror);
    zip_t* archive = output ? zip_open_from_source(output, ZIP_TRUNCATE, &zerror) : nullptr;
    if (!archive) {
        Base::Status failure =
            Base::Status::Fail(std::string("Cannot start an archive: ") + zip_error_strerror(&zerror));
        zip_error_fini(&zerror);
        // A failed open does not take over the source, so it has to be freed here.
        if (output)
            zip_source_free(output);
        return failure;
    }
    zip_error_fini(&zerror);
    // zip_close drops the archive's reference to the source. This second one keeps the buffer
    // alive to be read back.
    zip_source_keep(output);
    // The message is made first, because its text belongs to the archive that zip_discard frees.
    // Afterwards the extra reference is given up too.
    auto abandon = [&](const std::string& message) {
        Base::Status failure = Base::Status::Fail(message + ": " + zip_strerror(archive));
        zip_discard(archive);
        zip_source_free(output);
        return failure;
    };
    for (const auto& asset : assets) {
        // The final 0 means libzip does not own the bytes. It reads them as late as zip_close, so
        // the assets must stay unchanged until then.
        zip_source_t* data = zip_source_buffer(archive, asset.bytes.data(), asset.bytes.size(), 0);
        if (!data)
            return abandon("Cannot add '" + asset.path + "'");
        zip_int64_t index = zip_file_add(archive, asset.path.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive owns the data source only once zip_file_add has succeeded.
            zip_source_free(data);
            return abandon("Cannot add '" + asset.path + "'");
        }
        auto i = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive, i, ZIP_CM_DEFLATE, 9) != 0 ||
            zip_file_set_dostime(archive, i, FixedDosTime, FixedDosDate, 0) != 0 ||
            zip_file_set_external_attributes(archive, i, 0, ZIP_OPSYS_UNIX, RegularFileMode) != 0)
            return abandon("Cannot set up '" + asset.path + "'");
    }
    // A failed zip_close leaves the archive open, so abandon can still discard it.
    if (zip_close(archive) != 0)
        return abandon("Cannot write the archive");
    auto bytes = ReadAllOf(output);
    zip_source_free(output);
    return bytes;
}

Base::Result<Bundles::BundleInfo> BundleWriter::Write(const std::filesystem::path& directory,
                                                      std::string name, std::string filename,
                                                      std::vector<BundleAsset> assets) {
    if (!Bundles::SafePath::IsSafeRelativePath(filename))
        return Base::Status::Fail("The bundle file name '" + filename + "' is not a safe path");
    Bundles::BundleInfo info;
    info.name = std::move(name);
    info.filename = std::move(filename);
    // The paths are copied before Build takes the assets, and lowered and sorted as Build does, so
    // the manifest lists them in entry order.
    for (const auto& asset : assets)
        info.assets.push_back(Lower(asset.path));
    std::sort(info.assets.begin(), info.assets.end());
    auto bytes = Build(std::move(assets));
    if (!bytes)
        return bytes.GetStatus();
    if (Base::Status written = Base::Files::WriteAtomic(directory / info.filename, bytes.Value()); !written)
        return written;
    info.fileSize = static_cast<std::int64_t>(bytes.Value().size());
    info.hash = VersionHash(bytes.Value());
    info.sha256 = Base::Sha256::ToHex(Base::Sha256::Of(bytes.Value()));
    return info;
}

std::string BundleWriter::VersionHash(std::span<const std::uint8_t> bundle) {
    Base::Sha256::Digest digest = Base::Sha256::Of(bundle);
    // 16 bytes give 32 hex digits.
    return Base::Sha256::ToHex(std::span(digest).first(16));
}

}  // namespace ContentPack
