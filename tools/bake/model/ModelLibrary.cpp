/*
 * Reads the palette and the model files, removes `use` lines that cannot be followed, and draws
 * the models that are to be baked into meshes. The constructor does all this in a fixed order:
 * palette, model lines, then checking and drawing. DrawLines recurses through used models without
 * checks of its own, relying on DropBrokenUses having run for them. On the way down, a chain of
 * Recolouring objects on the stack carries the repaints.
 */
#include "bake/model/ModelLibrary.h"

#include "engine/render/Mesh.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr std::string_view kPaletteFile = "palette";

/// Reports a text that `parse` cannot read at the place where it was written.
void AttemptParse(Bakery& bakery, const Value& source, const std::function<void(const std::string&)>& parse) {
    bakery.Attempt([&] {
        try {
            parse(source.AsText());
        } catch (const std::invalid_argument& error) {
            // The parsers know only the text, so their error is raised again here by the value
            // that knows its place.
            source.Fail(error.what());
        }
    });
}

template <class Map>
const auto& Named(const Map& models, std::string_view name) {
    const auto found = models.find(name);
    if (found == models.end())
        throw ContentError(fmt::format("there is no model '{}'", name));
    return found->second;
}

} // namespace

/// The repaints of one copy of a `use` line, inside those of the lines that led to it.
struct ModelLibrary::Recolouring {
    const ModelLine& line;
    size_t copy;
    const Recolouring* outer;

    Paint Applied(Paint paint) const {
        // Matches the hue itself, not the name it was written with; the first matching repaint
        // wins.
        const auto repaint = std::ranges::find(line.repaints, paint.hue, &ModelLine::Repaint::hue);
        if (repaint != line.repaints.end()) {
            const Paint& replacement = repaint->paints[copy % repaint->paints.size()];
            // Shades add up: with red repainted to blue+, a red-- becomes a blue with shade 1 - 2
            // = -1.
            paint = {replacement.hue, replacement.shade + paint.shade};
        }
        // The outer line sees the hue that this one has produced, not the one first written.
        return outer ? outer->Applied(paint) : paint;
    }
};

ModelLibrary::ModelLibrary(Bakery& bakery) {
    std::vector<ContentFile> files = bakery.List("models", ".yaml");
    // Paints are looked up while model lines are parsed, so the palette has to be read before
    // them.
    std::ranges::stable_partition(files, [](const ContentFile& file) { return file.name == kPaletteFile; });
    for (const ContentFile& file : files) {
        bakery.Attempt([&] {
            const Value content = file.ReadYaml();
            if (file.name == kPaletteFile)
                return ReadPalette(bakery, content);
            for (const auto& [name, lines] : content.Entries())
                bakery.Attempt([&] { ReadModel(bakery, name, lines); });
        });
    }
    // Starts only after all files are read, so a model may use one that stands further down or in
    // another file.
    for (const auto& [name, lines] : m_models) {
        std::set<std::string> users;
        DropBrokenUses(bakery, name, users);
        // A name without a slash is a part: it is checked like the others, but gets no mesh of its
        // own.
        if (name.find('/') == std::string::npos)
            continue;
        MeshBuilder mesh;
        DrawLines(lines, mesh, nullptr);
        m_meshes[name] = mesh.Data();
    }
}

void ModelLibrary::ReadPalette(Bakery& bakery, const Value& file) {
    for (const auto& [name, colour] : file.Entries())
        AttemptParse(bakery, colour, [&](const std::string& digits) { m_palette.Add(name, digits); });
}

void ModelLibrary::ReadModel(Bakery& bakery, const std::string& name, const Value& lines) {
    if (m_models.contains(name))
        lines.Fail(fmt::format("there already is a model '{}'", name));
    if (lines.Items().empty())
        lines.Fail(fmt::format("the model '{}' has no shapes", name));
    // The entry is made before the lines are parsed. A model whose lines all fail therefore still
    // exists, empty, and lines that use it stay valid.
    std::vector<Line>& model = m_models[name];
    for (const Value& line : lines.Items()) {
        AttemptParse(bakery, line, [&](const std::string& text) {
            model.push_back({ModelLine::Parse(text, m_palette), line.Place()});
        });
    }
}

/// Afterwards everything below `name` can be drawn. `users` are the models on the way down to it.
void ModelLibrary::DropBrokenUses(Bakery& bakery, const std::string& name, std::set<std::string>& users) {
    const auto follow = [&](const Line& line) {
        if (!m_models.contains(line.usedModel))
            throw ContentError(fmt::format("there is no model '{}'", line.usedModel), line.place);
        // `users` holds just the path down to here. If A uses B and B uses A, the walk from A
        // drops the line in B, and A keeps its own.
        if (users.contains(line.usedModel))
            throw ContentError(fmt::format("'{}' ends up using itself", line.usedModel), line.place);
        DropBrokenUses(bakery, line.usedModel, users);
    };
    users.insert(name);
    // The nested calls edit other models' lists, never this one, since `users` bars the way back.
    // A dropped line is gone for later walks and so is not reported again.
    std::erase_if(m_models.at(name),
                  [&](const Line& line) { return !line.usedModel.empty() && !bakery.Attempt([&] { follow(line); }); });
    users.erase(name);
}

void ModelLibrary::DrawLines(const std::vector<Line>& lines, MeshBuilder& mesh, const Recolouring* recolouring) const {
    for (const Line& line : lines) {
        std::vector<Rgb> colours;
        // Repaints look for plain hues, so they must come before the shade is mixed in.
        for (Paint paint : line.paints)
            colours.push_back((recolouring ? recolouring->Applied(paint) : paint).Mixed());
        for (size_t copy = 0; copy < line.copies.size(); ++copy) {
            // Lives for one copy; the next one starts again from the surrounding transform.
            const MeshBuilder::Placement placed(mesh, line.copies[copy]);
            if (!line.usedModel.empty()) {
                // Nested calls point to this object, which outlives them because they return
                // before it goes.
                const Recolouring inner{line, copy, recolouring};
                DrawLines(m_models.at(line.usedModel), mesh, &inner);
            } else if (line.shape.sharesOutColours) {
                line.shape.draw(mesh, colours);
            } else {
                // Copies take turns: with two colours, copies 0 and 2 get the first, copies 1 and
                // 3 the second.
                line.shape.draw(mesh, {&colours[copy % colours.size()], 1});
            }
        }
    }
}

const MeshData& ModelLibrary::MeshOf(std::string_view name) const {
    return Named(m_meshes, name);
}

void ModelLibrary::Draw(std::string_view name, MeshBuilder& mesh) const {
    DrawLines(Named(m_models, name), mesh, nullptr);
}

void BakeModels(Bakery& bakery) {
    // The map is sorted, so assets are added in order of name.
    for (const auto& [name, mesh] : bakery.Shared<ModelLibrary>().Meshes())
        bakery.AddAsset(ModelLibrary::ResourcePath(name), "Mesh", WriteMesh(mesh));
}

} // namespace bake
