#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/Mesh.h"

namespace RenderTests {

/// Builds a chunk mesh the way the content tool lays one out: one face of four vertices (clockwise seen from
/// outside, face-local uv with u right and v up) per voxel side that touches an empty cell, the face's
/// number on its vertices, and the face state in the vertex colours.
class VoxelMeshBuilder {
public:
    enum class State { Coloured, NotColoured, Highlighted };

    struct Voxel {
        int x, y, z;
        int palette;
    };

    explicit VoxelMeshBuilder(std::vector<Engine::Color> palette) : palette_(std::move(palette)) {}
    void Add(int x, int y, int z, int palette) { voxels_.push_back({x, y, z, palette}); }

    /// The mesh with every face in the state `stateOf(voxel)` gives.
    template <class StateOf>
    std::shared_ptr<Engine::Mesh> Build(StateOf stateOf) const {
        std::vector<State> states;
        for (const Voxel& v : voxels_)
            states.push_back(stateOf(v));
        return Build(states);
    }
    std::shared_ptr<Engine::Mesh> Build(const std::vector<State>& states) const;
    /// Face colours of a state for one voxel.
    Engine::Color FaceColor(const Voxel& voxel, State state) const;

    const std::vector<Voxel>& Voxels() const { return voxels_; }
    /// First vertex of each face of each voxel, in voxel order (as the content records them).
    const std::vector<std::vector<int>>& FaceStarts() const { return faceStarts_; }

private:
    bool Occupied(int x, int y, int z) const;
    std::vector<Engine::Color> palette_;
    std::vector<Voxel> voxels_;
    mutable std::vector<std::vector<int>> faceStarts_;
};

}  // namespace RenderTests
