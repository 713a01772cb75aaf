/*
 * Builds the game's downloadable content tree, and the smaller set shipped with the app, from a
 * content folder. `Pack` first reads the patch description, tables and messages into `Sources` and
 * checks the rows, then the planning steps gather each bundle's assets in memory in a `Plan`. The
 * plan is indexed and compared with the paths the tables name before an output folder is cleared.
 * Only then are the bundles, their manifest, the patch description and the shipped copy written,
 * in that order. Every step returns a status, and the first failure ends the run.
 */
#include "tools/contentpack/ContentPacker.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "game/core/clock/TimeUtil.h"
#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaTable.h"
#include "game/data/TableDataManager.h"
#include "game/data/TutorialGameData.h"
#include "game/startup/PatchInfo.h"
#include "game/startup/PatchManager.h"
#include "game/startup/VersionInfo.h"
#include "platform/base/Files.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/bundles/SafePath.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/engine/Template.h"
#include "platform/l10n/LanguageSource.h"
#include "tools/contentpack/BundleWriter.h"
#include "tools/contentpack/ChunkMeshBuilder.h"
#include "tools/contentpack/ColoringObjectTemplateWriter.h"
#include "tools/contentpack/ManifestWriter.h"
#include "tools/contentpack/ScratchFolder.h"
#include "tools/contentpack/SpriteAtlasPacker.h"
#include "tools/contentpack/TableCompiler.h"
#include "tools/contentpack/TableRows.h"
#include "tools/contentpack/VoxFile.h"

namespace ContentPack {
namespace {

namespace fs = std::filesystem;
using Base::Status;

constexpr const char* TableBundleName = "table";
constexpr const char* MessageTableAsset =
    "DynamicAssets/Bundle000_Table/LocalizationTable/BrimlowDioramaStringTable.txt";
// Read from this path under the content folder, but packed under the asset path above.
constexpr const char* MessageTableSource = "tables/LocalizationTable/BrimlowDioramaStringTable.txt";

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

struct PlannedBundle {
    std::string name;
    std::vector<BundleAsset> assets;
};

/// The bundles to write, by name, with every asset path (lower case) held once.
class Plan {
public:
    // Finds the bundle or adds an empty one, so several planning steps can add to the same bundle.
    // The reference points into a vector: a later call that adds a bundle may move the elements,
    // so finish with it before asking for another.
    PlannedBundle& Bundle(const std::string& name) {
        auto it = index_.find(name);
        if (it != index_.end())
            return bundles_[it->second];
        index_.emplace(name, bundles_.size());
        bundles_.push_back({name, {}});
        return bundles_.back();
    }
    bool Has(const std::string& name) const { return index_.contains(name); }
    std::vector<PlannedBundle>& All() { return bundles_; }

    /// Checks names and paths and indexes every asset; the bundle holding an asset after it.
    Status Index() {
        // Starting afresh lets the index be rebuilt. Assets added after this call are unknown to
        // `HolderOf` until it runs again.
        holder_.clear();
        for (const PlannedBundle& bundle : bundles_) {
            if (!Bundles::SafePath::IsSafeRelativePath(bundle.name) ||
                !Bundles::SafePath::IsLowerCase(bundle.name))
                return Status::Fail("the bundle name '" + bundle.name + "' is not a safe lower-case name");
            if (bundle.assets.empty())
                return Status::Fail("the bundle '" + bundle.name + "' holds no asset");
            for (const BundleAsset& asset : bundle.assets) {
                // Paths are compared in lower case, so "Park/Cat.json" and "park/cat.json" count
                // as the same asset and are refused as a duplicate.
                std::string path = Lower(asset.path);
                if (!Bundles::SafePath::IsSafeRelativePath(path))
                    return Status::Fail("the asset path '" + asset.path + "' of bundle '" + bundle.name +
                                        "' is not a safe path");
                // On a duplicate, emplace leaves the first entry in place, so `it->second` is the
                // bundle that claimed the path first and the message can name both.
                auto [it, added] = holder_.emplace(path, bundle.name);
                if (!added)
                    return Status::Fail("the asset path '" + path + "' is in the bundles '" + it->second +
                                        "' and '" + bundle.name + "'");
            }
        }
        return Status::Ok();
    }
    /// The bundle holding the asset file, or nothing.
    std::optional<std::string> HolderOf(const std::string& file) const {
        // The keys were lowered by `Index`, so the query has to be lowered as well.
        auto it = holder_.find(Lower(file));
        return it == holder_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

private:
    // Kept in the order the bundles were first asked for, which is also the order they are written
    // in.
    std::vector<PlannedBundle> bundles_;
    // Holds positions rather than pointers, as positions stay right when the vector grows.
    std::map<std::string, std::size_t> index_;
    // Lower-case asset path to bundle name, filled by `Index`; empty before that.
    std::map<std::string, std::string> holder_;
};

Base::Result<std::vector<std::uint8_t>> ReadFile(const fs::path& path) {
    std::string error;
    auto bytes = Base::Files::ReadAll(path, &error);
    if (!bytes)
        return Status::Fail("cannot read " + path.string() + (error.empty() ? "" : ": " + error));
    return std::move(*bytes);
}

/// Every file under a folder as assets under `prefix`, in path order.
Base::Result<std::vector<BundleAsset>> FolderAssets(const fs::path& folder, const std::string& prefix) {
    std::vector<BundleAsset> assets;
    std::error_code ec;
    // The error-code forms are used so that a missing or unreadable folder does not throw here. An
    // error ends the loop and is reported after it, so a partly read list is not returned as a
    // result.
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file())
            continue;
        // The generic form has forward slashes on every platform, as asset paths need. Under the
        // prefix "Scenes/Park", the file "sub/a.png" of the folder becomes
        // "Scenes/Park/sub/a.png".
        std::string relative = fs::relative(it->path(), folder).generic_string();
        auto bytes = ReadFile(it->path());
        if (!bytes)
            return bytes.GetStatus();
        assets.push_back({prefix.empty() ? relative : prefix + "/" + relative, std::move(bytes).Value()});
    }
    if (ec)
        return Status::Fail("cannot list " + folder.string() + ": " + ec.message());
    // Directory iteration has no fixed order, so sorting is what makes the asset order the same
    // from run to run.
    std::sort(assets.begin(), assets.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return assets;
}

/// The folder of an asset path ("a/b/c.json" gives "a/b"), or empty.
std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string StemOf(const std::string& path) {
    return fs::path(path).stem().string();
}

// What the read steps collect for the rest of the run. The tables are kept in compiled form for
// packing, while `dioramas` and `objects` hold the rows of two of them for the checks and the
// planning.
struct Sources {
    std::string patchInfoText;
    std::string manifestVersion;
    std::vector<CompiledTable> tables;
    std::vector<DioramaTable> dioramas;
    std::vector<ColoringObjectTable> objects;
    std::vector<std::uint8_t> messageTable;
};

// Picks the manifest version that the patch description lists for the chosen app version. The
// description's text is kept as read, because `Pack` later writes it out unchanged.
Status ReadPatchInfo(const ContentPacker::Options& options, Sources& sources) {
    fs::path file = options.content / "PatchInfo.json";
    auto text = Base::Files::ReadText(file);
    if (!text)
        return Status::Fail("cannot read " + file.string());
    auto parsed = Patch::PatchInfo::Parse(*text);
    if (!parsed)
        return Status::Fail(file.string() + ": " + parsed.Message());
    const std::shared_ptr<const Patch::PatchInfo>& info = parsed.Value();
    if (!info || !info->IsValidPatchInfo())
        return Status::Fail(file.string() + " is not a valid patch description");
    const Patch::PatchInfo::VersionInfo* entry = info->GetVertionInfo(options.appVersion);
    if (!entry)
        return Status::Fail(file.string() + " lists no manifest version for app version " +
                            options.appVersion);
    // The version becomes a folder name below the market folder, and `Pack` clears that folder.
    // More than one segment, or a step upwards, would make it clear some other place.
    if (!Bundles::SafePath::IsSafeSegment(entry->ManifestVersion))
        return Status::Fail(file.string() + ": the manifest version of " + options.appVersion +
                            " is not one safe path segment");
    sources.patchInfoText = std::move(*text);
    // `entry` is a pointer obtained from the parsed description, which ends with this function, so
    // the version is copied out.
    sources.manifestVersion = entry->ManifestVersion;
    return Status::Ok();
}

Status ReadTables(const ContentPacker::Options& options, Sources& sources) {
    for (std::string_view name : TableCompiler::TableNames()) {
        fs::path file = options.content / "tables" / (std::string(name) + ".json");
        auto text = Base::Files::ReadText(file);
        if (!text)
            return Status::Fail("cannot read " + file.string());
        std::string error;
        auto compiled = TableCompiler::Compile(name, *text, error);
        if (!compiled)
            return Status::Fail(error);
        sources.tables.push_back(std::move(*compiled));
    }
    // The rows are read back from the compiled tables rather than from the JSON text, so the later
    // checks work on the same data that is packed.
    for (const CompiledTable& table : sources.tables) {
        if (table.name == "DioramaTable") {
            auto rows = ReadRows<DioramaTable>(table);
            if (!rows)
                return rows.GetStatus();
            sources.dioramas = std::move(rows).Value();
        } else if (table.name == "ColoringObjectTable") {
            auto rows = ReadRows<ColoringObjectTable>(table);
            if (!rows)
                return rows.GetStatus();
            sources.objects = std::move(rows).Value();
        }
    }
    return Status::Ok();
}

// Checks what the planning steps take for granted. Once it passes, each object's diorama exists
// and so does the tutorial diorama, so later code uses the result of `FindDiorama` without a null
// test.
Status CheckRows(const Sources& sources) {
    using Content::GameData::TutorialGameData;
    std::set<std::int32_t> dioramaIds;
    for (const DioramaTable& diorama : sources.dioramas) {
        dioramaIds.insert(diorama.Id);
        // The time is skipped only when the switch is off and the text is empty. A text left in a
        // row that is switched off must still parse.
        if (diorama.IsTimeOpen || !diorama.OpenTime.empty()) {
            try {
                (void)Brimlow::Utils::TimeUtil::ParseDateTime(diorama.OpenTime);
            } catch (const std::invalid_argument& e) {
                return Status::Fail("DioramaTable row " + std::to_string(diorama.Id) +
                                    ": the OpenTime cannot be read: " + e.what());
            }
        }
        // Lowered before the check because the lower-case form is the one used as the bundle name
        // and as a scratch folder.
        std::string bundle = Lower(diorama.ColoringObjectAssetBundleName);
        if (!Bundles::SafePath::IsSafeSegment(bundle))
            return Status::Fail("DioramaTable row " + std::to_string(diorama.Id) +
                                ": the ColoringObjectAssetBundleName '" +
                                diorama.ColoringObjectAssetBundleName + "' is not a safe bundle name");
        // The folder is checked as well as the file, since its last part becomes the scene
        // bundle's name.
        std::string sceneFolder = FolderOf(Engine::Template::FileFor(diorama.SceneFilePath));
        if (!Bundles::SafePath::IsSafeRelativePath(sceneFolder) ||
            !Bundles::SafePath::IsSafeRelativePath(Engine::Template::FileFor(diorama.SceneFilePath)))
            return Status::Fail("DioramaTable row " + std::to_string(diorama.Id) + ": the SceneFilePath '" +
                                diorama.SceneFilePath + "' is not a safe asset path in a folder");
    }
    // Tested after the loop, when all ids are known. `WriteShipped` looks this diorama up to
    // decide what ships with the app.
    if (!dioramaIds.contains(TutorialGameData::TutorialTargetDioramaId))
        return Status::Fail("DioramaTable has no tutorial diorama " +
                            std::to_string(TutorialGameData::TutorialTargetDioramaId));
    bool tutorialObject = false;
    for (const ColoringObjectTable& object : sources.objects) {
        if (object.Id == TutorialGameData::TutorialTargetColoringObjectId)
            tutorialObject = true;
        // Every diorama id was gathered above, so the order of rows within the tables does not
        // matter.
        if (!dioramaIds.contains(object.DioramaId))
            return Status::Fail("ColoringObjectTable row " + std::to_string(object.Id) + ": no diorama " +
                                std::to_string(object.DioramaId));
        std::string file = Engine::Template::FileFor(object.ObjectTemplateFilePath);
        if (!Bundles::SafePath::IsSafeRelativePath(file) || FolderOf(file).empty())
            return Status::Fail("ColoringObjectTable row " + std::to_string(object.Id) +
                                ": the ObjectTemplateFilePath '" + object.ObjectTemplateFilePath +
                                "' is not a safe asset path in a folder");
    }
    if (!tutorialObject)
        return Status::Fail("ColoringObjectTable has no tutorial object " +
                            std::to_string(TutorialGameData::TutorialTargetColoringObjectId));
    return Status::Ok();
}

Status ReadMessageTable(const ContentPacker::Options& options, Sources& sources) {
    fs::path file = options.content / MessageTableSource;
    auto bytes = ReadFile(file);
    if (!bytes)
        return bytes.GetStatus();
    // Imported into a throwaway source just to prove that the text parses as tab-separated and
    // defines at least one term. The bytes that go into the bundle are the file's own, unchanged.
    L10n::LanguageSource check;
    // The view points into `bytes`, so the bytes may be moved away only after the import is done.
    std::string_view text(reinterpret_cast<const char*>(bytes.Value().data()), bytes.Value().size());
    if (Status imported = check.Import(text, "", '\t'); !imported)
        return Status::Fail(file.string() + ": " + imported.Message());
    if (check.TermCount() == 0)
        return Status::Fail(file.string() + " defines no term");
    sources.messageTable = std::move(bytes).Value();
    return Status::Ok();
}

// Returns the first row with the id, or null when there is none. The pointer refers to a row
// inside `sources` and is good only while that list stays unchanged.
const DioramaTable* FindDiorama(const Sources& sources, std::int32_t id) {
    for (const DioramaTable& diorama : sources.dioramas) {
        if (diorama.Id == id)
            return &diorama;
    }
    return nullptr;
}

// The scene file's own folder names the bundle: a file in "Scenes/Bundle001_Park" gives
// "bundle001_park". `PlanScenes` and `WriteShipped` both call this, so they agree on the name.
std::string SceneBundleName(const DioramaTable& diorama) {
    std::string folder = FolderOf(Engine::Template::FileFor(diorama.SceneFilePath));
    return Lower(fs::path(folder).filename().string());
}

// Runs before the other planning steps, which makes the table bundle the first one written. The
// bytes are copied because `sources` is read-only here.
Status PlanTableBundle(const Sources& sources, Plan& plan) {
    PlannedBundle& table = plan.Bundle(TableBundleName);
    for (const CompiledTable& compiled : sources.tables)
        table.assets.push_back({Content::TableDataManager::TableAssetPath(compiled.name), compiled.bytes});
    table.assets.push_back({MessageTableAsset, sources.messageTable});
    return Status::Ok();
}

// Works in two passes. Each object's model is first built into template files under a scratch
// folder named after its bundle, then each bundle's folder is read back as a whole, which also
// picks up the shared materials the writer made.
Status PlanColoringObjects(const ContentPacker::Options& options, const Sources& sources,
                           const ScratchFolder& scratch, Plan& plan) {
    // A set, so a bundle used by many objects is collected once.
    std::set<std::string> bundles;
    for (const ColoringObjectTable& object : sources.objects) {
        const DioramaTable* diorama = FindDiorama(sources, object.DioramaId);
        std::string bundle = Lower(diorama->ColoringObjectAssetBundleName);
        // For the file "Objects/Park/Cat.json" the folder is "Objects/Park", the name is "Cat" and
        // the model read is "models/Cat.vox". The model folder is flat: the asset's folder plays
        // no part in finding it.
        std::string file = Engine::Template::FileFor(object.ObjectTemplateFilePath);
        std::string folder = FolderOf(file);
        std::string name = StemOf(file);
        fs::path model = options.content / "models" / (name + ".vox");
        auto bytes = ReadFile(model);
        if (!bytes)
            return Status::Fail("ColoringObjectTable row " + std::to_string(object.Id) + ": " +
                                bytes.Message());
        std::string error;
        auto voxels = VoxFile::Read(bytes.Value(), error);
        std::optional<ChunkMeshes> meshes;
        if (voxels)
            meshes = ChunkMeshBuilder::Build(*voxels, error);
        // `error` holds the reason from either the reading or the mesh building, as the second
        // runs only when the first succeeded.
        if (!meshes)
            return Status::Fail(model.string() + ": " + error);
        // Each bundle carries its own chunk material, so no asset is in two bundles.
        Status written = ColoringObjectTemplateWriter::Write(*meshes, scratch.Path() / bundle, folder, name,
                                                             folder + "/Materials/VoxelChunk");
        if (!written)
            return Status::Fail("ColoringObjectTable row " + std::to_string(object.Id) + ": " +
                                written.Message());
        bundles.insert(bundle);
    }
    for (const std::string& bundle : bundles) {
        // The bundle's scratch folder was the writer's root, so paths relative to it, with no
        // prefix, are the asset paths the templates refer to.
        auto assets = FolderAssets(scratch.Path() / bundle, "");
        if (!assets)
            return assets.GetStatus();
        plan.Bundle(bundle).assets = std::move(assets).Value();
    }
    return Status::Ok();
}

/// The scene folders that exist; none at all is allowed (the scenes are left out), some but not all is not.
Status PlanScenes(const ContentPacker::Options& options, const Sources& sources, Plan& plan,
                  ContentPacker::Report& report, bool& scenesBuilt) {
    std::vector<const DioramaTable*> missing;
    std::vector<const DioramaTable*> present;
    for (const DioramaTable& diorama : sources.dioramas) {
        fs::path folder = options.content / "dioramas" / std::to_string(diorama.Id);
        // With an error code, a folder that does not exist or cannot be examined counts as missing
        // instead of throwing.
        std::error_code ec;
        (fs::is_directory(folder, ec) ? present : missing).push_back(&diorama);
    }
    // Passed on to `CheckTablePaths`, which must not look for scenes that were left out.
    scenesBuilt = !present.empty();
    if (present.empty()) {
        report.warnings.push_back(
            "no diorama has a scene folder under content/dioramas yet: the scene bundles are "
            "left out");
        return Status::Ok();
    }
    if (!missing.empty())
        return Status::Fail("diorama " + std::to_string(missing.front()->Id) +
                            " has no scene folder content/dioramas/" + std::to_string(missing.front()->Id));
    for (const DioramaTable* diorama : present) {
        // The source folder is named after the diorama's id, but its files are packed under the
        // folder from the table. That is what lets the scene path in the table find its file
        // later.
        std::string folder = FolderOf(Engine::Template::FileFor(diorama->SceneFilePath));
        auto assets = FolderAssets(options.content / "dioramas" / std::to_string(diorama->Id), folder);
        if (!assets)
            return assets.GetStatus();
        // Appended, not assigned: dioramas whose scene folders end in the same name share one
        // bundle.
        PlannedBundle& bundle = plan.Bundle(SceneBundleName(*diorama));
        for (auto& asset : assets.Value())
            bundle.assets.push_back(std::move(asset));
    }
    return Status::Ok();
}

/// The sprites each thumbnail atlas of the tables must hold, by atlas path.
std::map<std::string, std::set<std::string>> ThumbnailSprites(const Sources& sources) {
    std::map<std::string, std::set<std::string>> atlases;
    // An empty atlas path means the row asks for no atlas. Rows naming the same atlas add to one
    // set, so a sprite wanted twice is listed once.
    auto add = [&](const std::string& atlas, const std::string& sprite) {
        if (!atlas.empty())
            atlases[atlas].insert(sprite);
    };
    for (const DioramaTable& diorama : sources.dioramas) {
        add(diorama.ColoredThumbAtlasPath, diorama.ColoredThumbSpriteName);
        add(diorama.NotColoredThumbAtlasPath, diorama.NotColoredThumbSpriteName);
    }
    for (const ColoringObjectTable& object : sources.objects) {
        add(object.ThumbSpriteAtlasPath, object.ThumbCompleteSpriteName);
        add(object.ThumbSpriteAtlasPath, object.ThumbIncompleteSpriteName);
    }
    return atlases;
}

/// Packs each thumbnail atlas into the bundle named after its folder; none at all is allowed (they are left
/// out), some but not all is not.
Status PlanThumbnails(const ContentPacker::Options& options, const Sources& sources,
                      const ScratchFolder& scratch, Plan& plan, ContentPacker::Report& report,
                      bool& thumbnailsBuilt) {
    std::map<std::string, std::set<std::string>> atlases = ThumbnailSprites(sources);
    std::error_code ec;
    std::vector<std::string> missing;
    for (const auto& [atlas, sprites] : atlases) {
        if (!Bundles::SafePath::IsSafeRelativePath(atlas) || FolderOf(atlas).empty())
            return Status::Fail("the thumbnail atlas path '" + atlas +
                                "' is not a safe asset path in a folder");
        if (!fs::is_directory(options.thumbnails / atlas, ec))
            missing.push_back(atlas);
    }
    // With three atlases, one missing gives 2-of-3 present and fails below, while three missing
    // gives 3 < 3, false, and a warning. Tables that name no atlas give 0 < 0 and take the warning
    // path as well.
    thumbnailsBuilt = missing.size() < atlases.size();
    if (!thumbnailsBuilt) {
        report.warnings.push_back("no thumbnail pictures under " + options.thumbnails.string() +
                                  " yet: the thumbnail atlases are left out");
        return Status::Ok();
    }
    if (!missing.empty())
        return Status::Fail("the thumbnail atlas '" + missing.front() + "' has no folder under " +
                            options.thumbnails.string());
    for (const auto& [atlas, sprites] : atlases) {
        for (const std::string& sprite : sprites) {
            // Checked before the atlas is packed, so a sprite the tables name but nobody drew is
            // reported by name.
            if (!fs::is_regular_file(options.thumbnails / atlas / (sprite + ".png"), ec))
                return Status::Fail("the thumbnail atlas '" + atlas + "' has no picture of the sprite '" +
                                    sprite + "'");
        }
        const std::string file = Engine::SpriteAtlas::FileFor(atlas);
        // The atlas has two files, its description and a picture page beside it with the extension
        // ".png". Both are read back from scratch and packed together.
        std::string page = fs::path(file).replace_extension(".png").generic_string();
        if (Status packed = SpriteAtlasPacker::BuildFolder(options.thumbnails / atlas,
                                                           scratch.Path() / "thumbnails" / file, {});
            !packed)
            return Status::Fail("thumbnail atlas '" + atlas + "': " + packed.Message());
        // The last folder of the atlas path names the bundle: "UI/Park/Thumbs" goes into "park".
        // If a bundle of that name is already planned, the files join it.
        PlannedBundle& bundle = plan.Bundle(Lower(fs::path(FolderOf(atlas)).filename().string()));
        for (const std::string& asset : {file, page}) {
            auto bytes = ReadFile(scratch.Path() / "thumbnails" / asset);
            if (!bytes)
                return bytes.GetStatus();
            bundle.assets.push_back({asset, std::move(bytes).Value()});
        }
    }
    return Status::Ok();
}

/// Every path the tables name is held by a bundle (the scenes and thumbnails once they are built).
Status CheckTablePaths(const Sources& sources, const Plan& plan, bool scenesBuilt, bool thumbnailsBuilt) {
    for (const DioramaTable& diorama : sources.dioramas) {
        std::string where = "DioramaTable row " + std::to_string(diorama.Id);
        if (!plan.Has(Lower(diorama.ColoringObjectAssetBundleName)))
            return Status::Fail(where + ": no bundle '" + Lower(diorama.ColoringObjectAssetBundleName) + "'");
        if (scenesBuilt && !plan.HolderOf(Engine::Template::FileFor(diorama.SceneFilePath)))
            return Status::Fail(where + ": no bundle holds the scene '" + diorama.SceneFilePath + "'");
    }
    // Not conditional like the scenes and thumbnails, because planning fails outright when an
    // object cannot be built.
    for (const ColoringObjectTable& object : sources.objects) {
        if (!plan.HolderOf(Engine::Template::FileFor(object.ObjectTemplateFilePath)))
            return Status::Fail("ColoringObjectTable row " + std::to_string(object.Id) +
                                ": no bundle holds '" + object.ObjectTemplateFilePath + "'");
    }
    if (thumbnailsBuilt) {
        for (const auto& [atlas, sprites] : ThumbnailSprites(sources)) {
            if (!plan.HolderOf(Engine::SpriteAtlas::FileFor(atlas)))
                return Status::Fail("no bundle holds the thumbnail atlas '" + atlas + "'");
        }
    }
    return Status::Ok();
}

// Leaves an empty folder, so files of an earlier run do not linger among the new ones. A folder
// that does not exist yet is no error for remove_all, and missing parents are created.
Status Replace(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (ec)
        return Status::Fail("cannot clear " + folder.string() + ": " + ec.message());
    fs::create_directories(folder, ec);
    if (ec)
        return Status::Fail("cannot make " + folder.string() + ": " + ec.message());
    return Status::Ok();
}

// Copies the tutorial diorama's bundles out of the finished version folder and gives them a
// manifest of their own. It needs the bundles already written there, and `CheckRows` passed, since
// `tutorial` is used without a null test.
Status WriteShipped(const ContentPacker::Options& options, const Sources& sources,
                    const std::vector<Bundles::BundleInfo>& written, const fs::path& versionDir,
                    ContentPacker::Report& report) {
    const DioramaTable* tutorial =
        FindDiorama(sources, Content::GameData::TutorialGameData::TutorialTargetDioramaId);
    // Being a set, equal names collapse into one. When the scenes were left out, the scene name
    // may match no written bundle and is then simply not shipped.
    std::set<std::string> names = {Lower(tutorial->ColoringObjectAssetBundleName),
                                   SceneBundleName(*tutorial)};
    if (Status cleared = Replace(options.shipped); !cleared)
        return cleared;
    std::vector<Bundles::BundleInfo> shipped;
    for (const Bundles::BundleInfo& info : written) {
        if (!names.contains(info.name))
            continue;
        if (Status copied = Base::Files::Copy(versionDir / info.filename, options.shipped / info.filename);
            !copied)
            return copied;
        // The file is copied as it is, so the info recorded for the original describes the copy
        // too.
        shipped.push_back(info);
        report.shipped.push_back(info.name);
    }
    // Carries the same version as the full manifest but lists just the copied bundles.
    auto manifest = Bundles::BundleManifest::Create(sources.manifestVersion, std::move(shipped));
    if (!manifest)
        return manifest.GetStatus();
    return ManifestWriter::Write(options.shipped / "manifest.dat", *manifest.Value());
}

}  // namespace

Base::Status ContentPacker::Pack(const Options& given, Report* reportOut) {
    // Worked on as a copy so the defaults can be filled in without changing the caller's options.
    // The thumbnail default is built from the content folder.
    Options options = given;
    if (options.appVersion.empty())
        options.appVersion = Content::Startup::VersionInfo::version;
    if (options.thumbnails.empty())
        options.thumbnails = options.content / "thumbnails";
    Report report;
    Sources sources;
    // The three steps share one signature, which lets them run from a list. Each fills its own
    // part of `sources`.
    for (auto step : {ReadPatchInfo, ReadTables, ReadMessageTable}) {
        if (Status read = step(options, sources); !read)
            return read;
    }
    if (Status checked = CheckRows(sources); !checked)
        return checked;

    // Holds the generated templates and atlases between being written and being read back into the
    // plan.
    ScratchFolder scratch;
    Plan plan;
    bool scenesBuilt = false;
    bool thumbnailsBuilt = false;
    if (Status planned = PlanTableBundle(sources, plan); !planned)
        return planned;
    if (Status planned = PlanColoringObjects(options, sources, scratch, plan); !planned)
        return planned;
    if (Status planned = PlanScenes(options, sources, plan, report, scenesBuilt); !planned)
        return planned;
    if (Status planned = PlanThumbnails(options, sources, scratch, plan, report, thumbnailsBuilt); !planned)
        return planned;
    // Must come after the last planning step and before the path check, because `HolderOf` knows
    // only indexed assets.
    if (Status indexed = plan.Index(); !indexed)
        return indexed;
    if (Status checked = CheckTablePaths(sources, plan, scenesBuilt, thumbnailsBuilt); !checked)
        return checked;

    using Patch::PatchManager;
    // Holds the patch description, with one folder per manifest version beside it.
    fs::path market =
        options.tree / "Brimlow" / PatchManager::BaseUri_Live / PatchManager::Market_Android_GooglePlay;
    fs::path versionDir = market / sources.manifestVersion;
    // The first change to the output tree. The reading, planning and checks above have passed by
    // now, so bad content leaves an earlier result untouched.
    if (Status cleared = Replace(versionDir); !cleared)
        return cleared;
    std::vector<Bundles::BundleInfo> written;
    for (PlannedBundle& bundle : plan.All()) {
        // The assets are moved into the writer, so the plan no longer holds their bytes
        // afterwards; the path checks had to come first.
        auto info =
            BundleWriter::Write(versionDir, bundle.name, bundle.name + ".bundle", std::move(bundle.assets));
        if (!info)
            return Status::Fail("bundle '" + bundle.name + "': " + info.Message());
        written.push_back(info.Value());
        report.bundles.push_back(bundle.name);
    }
    // `written` is passed as a copy here because `WriteShipped` still needs the list.
    auto manifest = Bundles::BundleManifest::Create(sources.manifestVersion, written);
    if (!manifest)
        return manifest.GetStatus();
    if (Status saved = ManifestWriter::Write(versionDir / "manifest.dat", *manifest.Value()); !saved)
        return saved;
    // Saved after the bundles and the manifest, so the version it gives for this app version
    // already has its files in place.
    if (Status saved =
            Base::Files::WriteAtomic(market / PatchManager::PATCHINFO_FILENAME, sources.patchInfoText);
        !saved)
        return saved;
    if (Status saved = WriteShipped(options, sources, written, versionDir, report); !saved)
        return saved;
    report.manifestVersion = sources.manifestVersion;
    // The report is filled in locally and handed over only on success. After a failure the
    // caller's report is unchanged, and warnings gathered so far are not passed on.
    if (reportOut)
        *reportOut = std::move(report);
    return Status::Ok();
}

}  // namespace ContentPack
