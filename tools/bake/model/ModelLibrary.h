#pragma once

#include "bake/Bakery.h"
#include "bake/model/ModelLine.h"

#include <set>

namespace bake {

/// The models and parts of `content/models`, by name. Steps share it through `Bakery::Shared`.
class ModelLibrary {
public:
    /// Reads and builds them all. A faulty line is reported to the bakery and left out.
    explicit ModelLibrary(Bakery& bakery);

    static std::string ResourcePath(std::string_view name) { return "models/" + std::string(name); }

    const Palette& Colours() const { return m_palette; }

    /// Whether a model of that name is baked; parts are not.
    bool Has(std::string_view name) const { return m_meshes.contains(name); }
    const std::map<std::string, MeshData, std::less<>>& Meshes() const { return m_meshes; }

    /// These throw a `ContentError` at a name that is no model.
    const MeshData& MeshOf(std::string_view name) const;
    Bounds BoundsOf(std::string_view name) const { return MeshOf(name).ComputeBounds(); }
    /// Also draws parts.
    void Draw(std::string_view name, MeshBuilder& mesh) const;

private:
    struct Line : ModelLine {
        SourcePlace place;
    };
    struct Recolouring;

    void ReadPalette(Bakery& bakery, const Value& file);
    void ReadModel(Bakery& bakery, const std::string& name, const Value& lines);
    void DropBrokenUses(Bakery& bakery, const std::string& name, std::set<std::string>& users);
    void DrawLines(const std::vector<Line>& lines, MeshBuilder& mesh, const Recolouring* recolouring) const;

    Palette m_palette;
    std::map<std::string, std::vector<Line>, std::less<>> m_models;
    std::map<std::string, MeshData, std::less<>> m_meshes;
};

/// Bakes each model to a `Mesh`.
void BakeModels(Bakery& bakery);

} // namespace bake
