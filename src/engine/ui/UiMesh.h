#pragma once

#include "engine/render/DrawList.h"

#include <array>

namespace engine {

/// The triangles of one graphic, in its object's space.
struct UiMesh {
    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear();
    void AddQuad(const std::array<FlatVertex, 4>& corners);
    void AddQuad(const Rect& rect, const Rect& uv, Color color);

    /// Three vertices for each triangle: the form in which effects rewrite a mesh.
    std::vector<FlatVertex> TriangleList() const;
    void SetTriangleList(std::vector<FlatVertex> triangles);
};

/// A component beside a graphic that rewrites its mesh whenever that is built.
class IMeshEffect {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

protected:
    ~IMeshEffect() = default;
};

} // namespace engine
