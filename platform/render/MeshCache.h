#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Gl.h"

namespace Engine {
class Mesh;
}

namespace Render {

/// What went to the GPU: buffer uploads by kind and their bytes.
struct UploadStats {
    int meshesCreated = 0;
    int meshesReleased = 0;
    int geometryUploads = 0;  ///< positions, normals, uv, numbers and indices, counted once per mesh
    int colorUploads = 0;
    std::size_t bytes = 0;
};

/// The GPU copies of the meshes being drawn. A mesh uploads whole the first time it is drawn; after that only
/// the buffers whose version changed since the last upload go again: a new colour array re-uploads the
/// colours alone, whatever the number of renderers or cameras showing the mesh. GPU copies of meshes that
/// no longer exist are released at the end of the frame.
class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    /// What the view orders of a mesh are made from: its triangles' indices and centres in the order of its
    /// clusters, and the centre of each cluster's cell.
    struct OrderSource {
        std::vector<std::uint32_t> indices;
        std::vector<Engine::Vector3> centres;
        std::vector<Engine::Vector3> cellCentres;
    };

    /// A mesh on the GPU, ready to draw.
    struct GpuMesh {
        std::weak_ptr<const Engine::Mesh> source;
        GLuint vertexArray = 0;
        std::array<GLuint, 3> buffers{};  // geometry (interleaved), colour, index
        std::uint64_t geometryVersion = 0;
        std::uint64_t colorsVersion = 0;
        std::size_t vertexCount = 0;
        std::size_t colorCount = 0;
        GLsizei indexCount = 0;
        bool hasColors = false;
        /// Geometry in the packed layout (faces with corner uv, whole numbers and axis normals).
        bool packed = false;
        bool drawable = false;  ///< false for meshes with an index outside their vertices
        /// Triangles are uploaded in clusters: by facing (+x, -x, +y, -y, +z, -z, then any other triangle),
        /// then by cell of a coarse grid over the mesh. A cluster that wholly faces away from the camera, or
        /// lies outside its view, is skipped before any of its vertices is processed; voxel chunks are nearly
        /// all axis faces.
        struct Cluster {
            GLsizei first = 0;   ///< first index
            GLsizei count = 0;   ///< indices
            int group = 0;       ///< facing group
            Engine::Vector3 lo;  ///< box of its triangles
            Engine::Vector3 hi;
        };
        /// By group, then by cell: the clusters as the culling tests them.
        std::vector<Cluster> clusters;
        /// The same clusters in the order drawn for a view into each octant (see `OrderFor`), each in an
        /// index range of its own; made when a view first needs it.
        mutable std::array<std::vector<Cluster>, 8> orders;
        std::shared_ptr<const OrderSource> orderSource;
        bool shortIndices = false;
    };

    /// The camera in the mesh's own space, for skipping clusters that face away or lie outside the view.
    struct View {
        bool orthographic = false;
        Engine::Vector3 position;   ///< camera position (perspective)
        Engine::Vector3 direction;  ///< viewing direction (orthographic)
        /// The view's six planes (inside where x*px + y*py + z*pz + w >= 0).
        std::array<Engine::Vector4, 6> planes{};
        bool cull = true;  ///< false draws everything
    };

    /// The mesh with every changed buffer uploaded; null when it cannot be drawn (empty, or bad indices,
    /// which are logged once per upload).
    const GpuMesh* Prepare(const std::shared_ptr<const Engine::Mesh>& mesh);
    static constexpr int GroupCount = 7;
    /// Index orders kept per mesh: one per octant of viewing directions.
    static constexpr int OrderCount = 8;
    /// The order drawn for a view: the octant its direction points into.
    static int OrderFor(const View& view);
    /// The group of triangles that are not axis faces.
    static constexpr int OtherGroup = 6;
    /// The facing of an axis group: +x, -x, +y, -y, +z, -z.
    static Engine::Vector3 GroupNormal(int group);

    /// Makes a prepared mesh the one drawn.
    static void Bind(const GpuMesh& mesh);
    /// Bit g set for each facing group g with a cluster that may show.
    static unsigned VisibleGroups(const GpuMesh& mesh, const View& view);
    /// Draws the clusters of the groups in the mask that may show (of the bound mesh), from near to far;
    /// returns the triangles sent.
    static int DrawVisible(const GpuMesh& mesh, const View& view, unsigned groups);
    /// The mesh's clusters in the order drawn for the view (made and uploaded the first time; the mesh must
    /// be bound).
    static const std::vector<GpuMesh::Cluster>& ViewOrder(const GpuMesh& mesh, const View& view);

    /// Releases the GPU copies of meshes that were destroyed.
    void ReleaseDead();
    std::size_t Count() const { return meshes_.size(); }

    const UploadStats& Totals() const { return totals_; }
    /// Stats since the last ResetFrameStats (the renderer resets them at the start of each frame).
    const UploadStats& Frame() const { return frame_; }
    void ResetFrameStats() { frame_ = UploadStats(); }

private:
    void UploadGeometry(GpuMesh& gpu, const Engine::Mesh& mesh);
    void UploadColors(GpuMesh& gpu, const Engine::Mesh& mesh);
    void Release(GpuMesh& gpu);
    void Count(std::size_t bytes, bool colors);

    std::unordered_map<const Engine::Mesh*, GpuMesh> meshes_;
    UploadStats totals_;
    UploadStats frame_;
};

}  // namespace Render
