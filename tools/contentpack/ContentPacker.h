#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Status.h"

namespace ContentPack {

/// Builds the content-server tree and the bundles that ship with the application from the content sources.
///
/// Sources under `content`:
///   PatchInfo.json                        the patch description; it must list `appVersion`, whose manifest
///                                         version (one safe path segment) names the tree's bundle folder
///   tables/<Table>.json                   the six tables (TableCompiler)
///   tables/LocalizationTable/BrimlowDioramaStringTable.txt   the diorama message table (TAB-separated)
///   models/<Name>.vox                     the model of each colouring object whose template file is named
///                                         <Name>.json
///   dioramas/<id>/...                     a diorama's scene folder: every file goes into its scene bundle
///                                         under the folder of the diorama's scene path
/// and under `thumbnails` (content/thumbnails by default): one folder per thumbnail atlas the tables name,
/// at the atlas path ("DynamicAssets/Bundle100033_ColoringObject/Thumbs/"), holding one "<sprite>.png" per
/// sprite; each is packed into "<atlas path>.spriteatlas" in the bundle named after the atlas path's folder.
///
/// Tree under `tree` (the folder that holds "Brimlow"): "Brimlow/Live/AOS_GPS/PatchInfo.json" and
/// "Brimlow/Live/AOS_GPS/<manifest version>/" with "manifest.dat" and one file "<bundle>.bundle" per bundle:
///   "table"                                the six tables ("DynamicAssets/Bundle000_Table/DataTable/
///                                          <Table>.bytes") and the diorama message table
///   lower-cased `ColoringObjectAssetBundleName` of each diorama: its colouring objects' templates, voxel
///                                          content, chunk meshes and chunk material
///   the lower-cased last folder of each diorama's scene path ("bundle100033_diorama"): its scene folder
/// The tutorial diorama's bundles also go into `shipped` with a "manifest.dat" of their own.
///
/// Scene folders and thumbnail pictures are other work: while there are none they are left out (with a
/// warning); once there are some, every diorama needs a scene folder holding its scene, and every atlas the
/// tables name needs its folder with every sprite the tables name. The pack refuses, before writing anything: an unsafe
/// bundle name or asset path, an asset path in two bundles, an `OpenTime` that cannot be read, a missing
/// tutorial diorama (100033) or tutorial object (103301), an object whose diorama or model is missing, and a
/// table path (scene, template, colouring-object bundle) that no bundle holds.
class ContentPacker {
public:
    struct Options {
        std::filesystem::path content;
        std::filesystem::path tree;
        std::filesystem::path shipped;
        /// The thumbnail pictures; `content`/thumbnails when empty.
        std::filesystem::path thumbnails;
        /// The app version whose manifest version is built; the game's own by default.
        std::string appVersion;
    };

    /// What was built (for the command's report).
    struct Report {
        std::string manifestVersion;
        std::vector<std::string> bundles;
        std::vector<std::string> shipped;
        std::vector<std::string> warnings;
    };

    static Base::Status Pack(const Options& options, Report* report = nullptr);
};

}  // namespace ContentPack
