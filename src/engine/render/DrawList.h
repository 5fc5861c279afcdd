#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

#include <optional>
#include <span>

namespace engine {

class Renderer;

/// A corner of an unlit triangle.
struct FlatVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color32 color{255, 255, 255, 255};
    float edge = 0; ///< Above 0 the texture is a distance field, and this is its value at the shape's edge.
};

struct FlatStyle {
    Ref<Texture> texture;   ///< None is white.
    Ref<Material> material; ///< None leaves the colours as they are.
};

/// All that opaque meshes must agree on to be drawn together.
struct SolidStyle {
    Ref<Texture> texture;
    Color color;
    Color32 outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
    float saturation = 1;
    bool castsShadow = true;

    bool operator==(const SolidStyle&) const = default;
};

/// One opaque, lit mesh somewhere.
struct Solid {
    Ref<Mesh> mesh;
    Mat4 toWorld{1};
    Color32 tint{255, 255, 255, 255};
    SolidStyle style;
    bool still = false; ///< It was here in the last frame too.

    bool operator==(const Solid&) const = default;
};

/// Things to draw, back to front. Whatever can share a draw call without changing the picture is put together.
class DrawList {
public:
    /// Triangles that one call draws or, when it has solids, models.
    struct Batch {
        Ref<Texture> texture;
        float saturation = 1;
        std::optional<Rect> clip;
        std::vector<uint32_t> indices;
        std::vector<Solid> solids;
        float opacity = 1;       ///< Of the solids together.
        std::vector<Rect> areas; ///< Where on the screen each thing in it lies.
    };

    explicit DrawList(const View& view);

    /// Applies to all that is added from now on; in screen pixels.
    void SetClip(const std::optional<Rect>& clip) { m_clip = clip; }
    /// `toWorld` takes the positions to world space (for a camera) or to screen pixels (for the overlay).
    void Add(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices, const FlatStyle& style,
             const Mat4& toWorld = Mat4(1));
    void AddMesh(Ref<Mesh> mesh, const MaterialProperties& material, const Mat4& toWorld, Color tint,
                 bool still = false);
    /// Draws a renderer here, over all that was added before. No camera then draws it by itself in this frame.
    void AddModel(Renderer& renderer, float opacity = 1);

    const View& GetView() const { return m_view; }
    const std::vector<FlatVertex>& Vertices() const { return m_vertices; }
    const std::vector<Batch>& Batches() const { return m_batches; }
    const std::vector<Ref<Renderer>>& Models() const { return m_models; }

private:
    void AddUnlitMesh(const Mesh& mesh, const MaterialProperties& material, const Mat4& toWorld, Color tint);
    /// Puts the vertices from `first` on into a batch.
    void Connect(size_t first, std::span<const uint32_t> indices, Ref<Texture> texture, float saturation);
    Rect ScreenArea(size_t first) const;
    Batch& BatchFor(Ref<Texture> texture, float saturation, const Rect& area);

    View m_view;
    Mat4 m_worldToClip;
    std::optional<Rect> m_clip;
    float m_opacity = 1; ///< Of the model that is being added.
    std::vector<FlatVertex> m_vertices;
    std::vector<Batch> m_batches;
    std::vector<Ref<Renderer>> m_models;
};

} // namespace engine
