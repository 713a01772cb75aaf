/*
 * Works in two phases, planning and drawing. Both tables are read and their rows turned into jobs,
 * with one set of claims shared by the two planners, and nothing under the output folder is
 * touched until every row has passed. Then the atlas folders are emptied, one studio draws the
 * jobs one after another, and the pictures are written as PNG files and, on request, packed. The
 * first failure ends the run and is returned, so a failure while drawing leaves the folders partly
 * filled.
 */
#include "tools/thumbgen/ThumbnailGenerator.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaTable.h"
#include "platform/base/Files.h"
#include "platform/bundles/SafePath.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/engine/Template.h"
#include "tools/contentpack/ScratchFolder.h"
#include "tools/contentpack/SpriteAtlasPacker.h"
#include "tools/contentpack/TableCompiler.h"
#include "tools/contentpack/TableRows.h"
#include "tools/contentpack/VoxFile.h"
#include "tools/thumbgen/ColoringObjectThumbnails.h"
#include "tools/thumbgen/DioramaThumbnails.h"
#include "tools/thumbgen/ThumbnailStudio.h"

namespace ThumbGen {
namespace {

namespace fs = std::filesystem;
using Base::Status;

// Compiles the table's JSON and reads the rows back from the compiled form, so a table the
// compiler refuses stops the run here with the compiler's own message.
template <class Row>
Base::Result<std::vector<Row>> ReadTable(const fs::path& content, std::string_view name) {
    const fs::path file = content / "tables" / (std::string(name) + ".json");
    auto text = Base::Files::ReadText(file);
    if (!text)
        return Status::Fail("cannot read " + file.string());
    std::string error;
    auto compiled = ContentPack::TableCompiler::Compile(name, *text, error);
    if (!compiled)
        return Status::Fail(error);
    return ContentPack::ReadRows<Row>(*compiled);
}

/// One picture to write: where it goes, and which of the pair it is.
struct Target {
    // Serves twice: as the folder under `out` that takes the PNG, and as the path the packed atlas
    // gets under `atlases`.
    std::string atlas;
    std::string sprite;
};

/// What to draw for one row: the object's model or the diorama's scene, and where its pair goes.
struct Job {
    std::string what;  ///< the row, for error lines
    // Either of the two may be empty; a job with both empty is never queued.
    std::optional<Target> colored;
    std::optional<Target> notColored;
    // Stays empty for a diorama, and Render tells the two kinds of job apart by that.
    fs::path model;         ///< a colouring object's model file
    std::string modelName;  ///< its template's name
    fs::path sceneFolder;   ///< a diorama's scene folder
    std::string scenePath;
};

/// The sprites claimed so far, by atlas, each with the row that claimed it.
class Claims {
public:
    /// Checks a sprite of a row and claims it; nothing for an empty atlas path.
    Base::Result<std::optional<Target>> Claim(const std::string& what, const std::string& atlas,
                                              const std::string& sprite) {
        // An empty optional inside a successful result means "no thumbnail wanted", which the
        // planners must keep apart from a failure. The sprite name is not checked in this case.
        if (atlas.empty())
            return std::optional<Target>();
        // The path is later joined to `out` and that folder is emptied, so it has to stay below
        // `out` and name more than a top-level folder: "Thumbs" is refused for want of a slash.
        if (!Bundles::SafePath::IsSafeRelativePath(atlas) || atlas.find('/') == std::string::npos)
            return Status::Fail(what + ": the thumbnail atlas path '" + atlas +
                                "' is not a safe asset path in a folder");
        if (!Bundles::SafePath::IsSafeSegment(sprite))
            return Status::Fail(what + ": the thumbnail sprite name '" + sprite + "' is not a plain name");
        // emplace leaves an existing entry alone, so on a clash `it->second` is still the row that
        // came first. That can be the same row, when both of its sprites have one name in one
        // atlas.
        auto [it, added] = claims_[atlas].emplace(sprite, what);
        if (!added)
            return Status::Fail(what + ": the sprite '" + sprite + "' of the atlas '" + atlas +
                                "' is named by " + it->second + " too");
        return std::optional<Target>(Target{atlas, sprite});
    }
    // The map's order makes the list sorted and free of duplicates, so clearing and packing go
    // through each atlas once.
    std::vector<std::string> Atlases() const {
        std::vector<std::string> atlases;
        for (const auto& [atlas, sprites] : claims_)
            atlases.push_back(atlas);
        return atlases;
    }

private:
    // Atlas path, then sprite name, then the row that claimed it.
    std::map<std::string, std::map<std::string, std::string>> claims_;
};

// Both sprites of an object lie in the one atlas its row names, so they are either both wanted or
// both absent.
Base::Result<std::vector<Job>> PlanObjects(const fs::path& content,
                                           const std::vector<ColoringObjectTable>& rows, Claims& claims) {
    std::vector<Job> jobs;
    for (const ColoringObjectTable& row : rows) {
        Job job;
        job.what = "ColoringObjectTable row " + std::to_string(row.Id);
        auto colored = claims.Claim(job.what, row.ThumbSpriteAtlasPath, row.ThumbCompleteSpriteName);
        if (!colored)
            return colored.GetStatus();
        auto notColored = claims.Claim(job.what, row.ThumbSpriteAtlasPath, row.ThumbIncompleteSpriteName);
        if (!notColored)
            return notColored.GetStatus();
        job.colored = colored.Value();
        job.notColored = notColored.Value();
        // Skipped before the model is looked up, so a row without a thumbnail needs no model file.
        if (!job.colored && !job.notColored)
            continue;
        // The model is found by the template's bare file name: for a template file
        // "Props/Tree.json" the stem is "Tree" and the model "models/Tree.vox".
        job.modelName = fs::path(Engine::Template::FileFor(row.ObjectTemplateFilePath)).stem().string();
        if (!Bundles::SafePath::IsSafeSegment(job.modelName))
            return Status::Fail(job.what + ": the ObjectTemplateFilePath '" + row.ObjectTemplateFilePath +
                                "' names no plain template");
        job.model = content / "models" / (job.modelName + ".vox");
        if (!Base::Files::Exists(job.model))
            return Status::Fail(job.what + ": no model " + job.model.string());
        jobs.push_back(std::move(job));
    }
    return jobs;
}

// Unlike an object, a diorama names an atlas for each of its two pictures, so a row may ask for
// just one of them and still becomes a job.
Base::Result<std::vector<Job>> PlanDioramas(const fs::path& content, const std::vector<DioramaTable>& rows,
                                            Claims& claims) {
    std::vector<Job> jobs;
    for (const DioramaTable& row : rows) {
        Job job;
        job.what = "DioramaTable row " + std::to_string(row.Id);
        auto colored = claims.Claim(job.what, row.ColoredThumbAtlasPath, row.ColoredThumbSpriteName);
        if (!colored)
            return colored.GetStatus();
        auto notColored = claims.Claim(job.what, row.NotColoredThumbAtlasPath, row.NotColoredThumbSpriteName);
        if (!notColored)
            return notColored.GetStatus();
        job.colored = colored.Value();
        job.notColored = notColored.Value();
        if (!job.colored && !job.notColored)
            continue;
        // The check is made on the file the path resolves to, while the job keeps the path as the
        // table spells it, which is the form DioramaThumbnails::Render takes.
        if (!Bundles::SafePath::IsSafeRelativePath(Engine::Template::FileFor(row.SceneFilePath)))
            return Status::Fail(job.what + ": the SceneFilePath '" + row.SceneFilePath +
                                "' is not a safe path");
        job.scenePath = row.SceneFilePath;
        job.sceneFolder = content / "dioramas" / std::to_string(row.Id);
        // With an error code the test does not throw; a folder that cannot be examined is reported
        // as missing.
        std::error_code ec;
        if (!fs::is_directory(job.sceneFolder, ec))
            return Status::Fail(job.what + ": no scene folder " + job.sceneFolder.string());
        jobs.push_back(std::move(job));
    }
    return jobs;
}

// A picture without a target counts as written, so Draw can pass both halves of the pair without
// asking which are wanted.
Status Write(const fs::path& out, const std::optional<Target>& target, const Render::Image& picture) {
    if (!target)
        return Status::Ok();
    return picture.WritePng(out / target->atlas / (target->sprite + ".png"));
}

Base::Result<ThumbnailPair> Render(ThumbnailStudio& studio, const Job& job,
                                   const ThumbnailGenerator::Options& options) {
    if (job.model.empty())
        return DioramaThumbnails::Render(studio, job.sceneFolder, job.scenePath, options.dioramaSize);
    std::string error;
    auto bytes = Base::Files::ReadAll(job.model, &error);
    if (!bytes)
        return Status::Fail("cannot read " + job.model.string() + ": " + error);
    auto model = ContentPack::VoxFile::Read(*bytes, error);
    if (!model)
        return Status::Fail(job.model.string() + ": " + error);
    // Kept in scope for the whole call below, which works with its path.
    ContentPack::ScratchFolder scratch;
    return ColoringObjectThumbnails::Render(studio, *model, job.modelName, scratch.Path(),
                                            options.objectSize);
}

// Both pictures are rendered even when one has no target. Render errors get the row's name in
// front, as they do not carry it themselves.
Status Draw(ThumbnailStudio& studio, const Job& job, const ThumbnailGenerator::Options& options) {
    auto pair = Render(studio, job, options);
    if (!pair)
        return Status::Fail(job.what + ": " + pair.Message());
    if (Status written = Write(options.out, job.colored, pair.Value().colored); !written)
        return written;
    return Write(options.out, job.notColored, pair.Value().notColored);
}

/// Empties the atlases' folders, so a picture no table names any more is not packed with them.
Status ClearAtlasFolders(const fs::path& out, const std::vector<std::string>& atlases) {
    for (const std::string& atlas : atlases) {
        std::error_code ec;
        // Removing a folder that does not exist is no error, so the first run into an empty `out`
        // passes.
        fs::remove_all(out / atlas, ec);
        if (ec)
            return Status::Fail("cannot clear " + (out / atlas).string() + ": " + ec.message());
    }
    return Status::Ok();
}

}  // namespace

Base::Status ThumbnailGenerator::Generate(const Options& options, Report* report) {
    if (options.objectSize < 1 || options.dioramaSize < 1)
        return Status::Fail("a thumbnail needs at least one pixel");
    auto objects = ReadTable<ColoringObjectTable>(options.content, "ColoringObjectTable");
    if (!objects)
        return objects.GetStatus();
    auto dioramas = ReadTable<DioramaTable>(options.content, "DioramaTable");
    if (!dioramas)
        return dioramas.GetStatus();
    // Shared by both planners, so a diorama cannot take a sprite name that a colouring object
    // already has in the same atlas.
    Claims claims;
    auto objectJobs = PlanObjects(options.content, objects.Value(), claims);
    if (!objectJobs)
        return objectJobs.GetStatus();
    auto dioramaJobs = PlanDioramas(options.content, dioramas.Value(), claims);
    if (!dioramaJobs)
        return dioramaJobs.GetStatus();

    // Must come after both plans, since a refused row should leave the earlier pictures in place,
    // and before the first drawing, since it would delete what was drawn.
    if (Status cleared = ClearAtlasFolders(options.out, claims.Atlases()); !cleared)
        return cleared;
    auto studio = ThumbnailStudio::Open(options.resources);
    if (!studio)
        return studio.GetStatus();
    // Goes through pointers because a braced list of the vectors themselves would copy them.
    for (const auto* jobs : {&objectJobs.Value(), &dioramaJobs.Value()}) {
        for (const Job& job : *jobs) {
            if (Status drawn = Draw(*studio.Value(), job, options); !drawn)
                return drawn;
        }
    }
    // Counts jobs, not table rows: ten rows of which two have no atlas path are reported as eight.
    Report done;
    done.objects = static_cast<int>(objectJobs.Value().size());
    done.dioramas = static_cast<int>(dioramaJobs.Value().size());
    done.atlases = claims.Atlases();
    // Packing waits for the last picture because it takes a whole folder, and rows of both tables
    // may put sprites into the same atlas.
    if (!options.atlases.empty()) {
        for (const std::string& atlas : done.atlases) {
            if (Status packed = ContentPack::SpriteAtlasPacker::BuildFolder(
                    options.out / atlas, options.atlases / Engine::SpriteAtlas::FileFor(atlas), {});
                !packed)
                return Status::Fail("thumbnail atlas '" + atlas + "': " + packed.Message());
        }
    }
    // Filled on success alone; after a failure the caller's report is as it was.
    if (report)
        *report = std::move(done);
    return Status::Ok();
}

}  // namespace ThumbGen
