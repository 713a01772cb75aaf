/*
 * Turns a voxel model into two pictures by way of real template files: the meshes are built,
 * written to the scratch folder, loaded back as an asset and instantiated. The one placed object
 * is then shot twice, with its colours switched in between. Each step depends on the one before,
 * and a failure returns at once with the object's name in front of the reason.
 */
#include "tools/thumbgen/ColoringObjectThumbnails.h"

#include <memory>

#include "game/coloring/voxel/VoxelColoringObject.h"
#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "tools/contentpack/ChunkMeshBuilder.h"
#include "tools/contentpack/ColoringObjectTemplateWriter.h"
#include "tools/thumbgen/ThumbnailStudio.h"

namespace ThumbGen {
namespace {

using Base::Status;

// Used for both writing and loading the template, so the two paths agree.
constexpr const char* TemplateFolder = "Models";

/// Destroys the placed object however the shots end.
struct Placed {
    // Null when nothing was instantiated; the destructor then does nothing.
    Engine::GameObject* object = nullptr;
    ~Placed() {
        if (object)
            Engine::Object::DestroyImmediate(object);
    }
};

}  // namespace

Base::Result<ThumbnailPair> ColoringObjectThumbnails::Render(ThumbnailStudio& studio,
                                                             const ContentPack::VoxelModel& model,
                                                             const std::string& name,
                                                             const std::filesystem::path& scratch, int size) {
    std::string error;
    auto meshes = ContentPack::ChunkMeshBuilder::Build(model, error);
    if (!meshes)
        return Status::Fail(name + ": " + error);
    if (Status written =
            ContentPack::ColoringObjectTemplateWriter::Write(*meshes, scratch, TemplateFolder, name);
        !written)
        return Status::Fail(name + ": " + written.Message());
    auto source = std::make_shared<Engine::DirectoryAssetSource>(scratch, name);
    auto found =
        Engine::Assets::Load<Engine::Template>(source, std::string(TemplateFolder) + "/" + name, &error);
    if (!found)
        return Status::Fail(name + ": " + error);
    // Owned from here on, so each return below, early or not, destroys the object.
    Placed placed{Engine::Instantiate(found)};
    // A failed instantiation and a root without the component both end in the error below.
    auto* voxels = placed.object ? placed.object->GetComponent<VoxelColoringObject>() : nullptr;
    if (!voxels)
        return Status::Fail(name + ": the template has no colouring object on its root");
    voxels->Setup();
    // Missing palettes are taken as the sign that Setup did not succeed, so this check has to
    // follow it.
    if (!voxels->GetColorPalettes())
        return Status::Fail(name + ": the colouring object does not set up");
    voxels->SetNumberToGrayValue(1.0f);

    ThumbnailPair pair;
    voxels->ResetVoxelColorsToColored();
    // Alpha 0 makes the background transparent. Both shots use the same size, angles and
    // background, so the pictures line up.
    auto colored = studio.Shoot(size, Pitch, Yaw, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    if (!colored)
        return Status::Fail(name + ": " + colored.Message());
    pair.colored = std::move(colored).Value();
    // Switches the same object to its uncoloured state; the coloured picture has already been
    // moved into the pair.
    voxels->ResetVoxelColors();
    auto notColored = studio.Shoot(size, Pitch, Yaw, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    if (!notColored)
        return Status::Fail(name + ": " + notColored.Message());
    pair.notColored = std::move(notColored).Value();
    return pair;
}

}  // namespace ThumbGen
