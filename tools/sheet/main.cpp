/*
 * Renders every model whose path contains one of the given words into a square cell, and writes
 * the cells as one PNG while printing the models' sizes. DrawSheet lays out the grid and keeps a
 * single Studio, whose camera and model renderer are reused from photo to photo. Each photo is a
 * tall, narrow screen, of which the middle square is pasted into the sheet. The engine has to be
 * started before models are listed or loaded, and it is shut down after success and failure alike.
 */
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace engine;

constexpr int kCellPixels = 256;
/// Outlines widen with the screen's height, so a cell is cut from the middle of a full screen's height.
constexpr int kScreenHeight = 1920;
/// What a cell spans at the size that things have in play on that screen.
constexpr float kCellUnits = 4.5f;
constexpr float kCameraPitch = 36;
constexpr float kCameraYaw = -116;
constexpr float kCameraDistance = 63;

// Goes by the start of the path, so it needs the full path with "models/"; whatever is neither
// loot nor scenery is drawn as an actor.
const char* MaterialFor(std::string_view model) {
    if (model.starts_with("models/loot/"))
        return "materials/Loot";
    return model.starts_with("models/scenery/") ? "materials/Default" : "materials/Actor";
}

MeshData Lawn() {
    // Two triangles share the diagonal from corner 0 to corner 2. The corners run in an order that
    // makes both normals point up; reversing it would turn the lawn face down.
    MeshData lawn{.indices = {0, 1, 2, 0, 2, 3}};
    for (Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)})
        lawn.vertices.push_back({.position = corner * 30.f, .color = {0x8F, 0xD6, 0x57, 0xFF}});
    return lawn;
}

/// A lawn under the level's camera, with room for one model.
class Studio {
public:
    explicit Studio(float modelYaw) {
        // The screen is exactly one cell wide, so PasteMiddle has to cut in height alone.
        Screen::SetSize(kCellPixels, kScreenHeight);
        Scenes::Load("Studio", Value::Map(), ELoadSceneMode::Single);
        m_camera = GameObject::Create("Camera")->AddComponent<Camera>();
        m_camera->GetTransform().SetEulerAngles({kCameraPitch, kCameraYaw, 0});
        m_model = GameObject::Create("Model")->AddComponent<MeshRenderer>();
        m_model->GetTransform().SetEulerAngles({0, modelYaw, 0});
        const Ref<MeshRenderer> ground = GameObject::Create("Lawn")->AddComponent<MeshRenderer>();
        // The renderer gets the address of a member, so the studio must stay where it is for as
        // long as its scene is drawn.
        ground->SetMesh(&m_lawn);
        ground->SetMaterial(Resources::Load<Material>("materials/Ground"));
    }

    Bitmap Photograph(const std::string& path) {
        m_model->SetMesh(Resources::Load<Mesh>(path));
        m_model->SetMaterial(Resources::Load<Material>(MaterialFor(path)));
        // The diagonal of the bounds fits the cell however the model is turned. A diagonal of 9 is
        // scaled by 4.5 / 9 = 0.5; one of 3 keeps its scale of 1, so small models still look small
        // beside each other.
        const float across = glm::length(m_model->GetMesh()->LocalBounds().Size());
        m_model->GetTransform().SetLocalScale(Vec3(std::min(1.f, kCellUnits / across)));
        Transform& eye = m_camera->GetTransform();
        // Comes after the scaling, which changes the world bounds. Backing away along the view
        // direction puts the model's center in the middle of the picture, the part that is kept.
        eye.SetPosition(m_model->WorldBounds().Center() - eye.Forward() * kCameraDistance);
        return Graphics::Capture().picture;
    }

private:
    Mesh m_lawn{Lawn()};
    Ref<Camera> m_camera;
    Ref<MeshRenderer> m_model;
};

std::vector<std::string> ModelsMatching(const std::vector<std::string>& words) {
    std::vector<std::string> paths = Resources::List("models");
    // One matching word is enough, and a path that matches several is still listed once, because
    // paths are removed from the full list rather than gathered per word.
    std::erase_if(paths, [&](const std::string& path) {
        return std::ranges::none_of(words, [&](const std::string& word) { return path.find(word) != path.npos; });
    });
    // Also keeps DrawSheet from an empty list, which would give zero columns and a division by
    // zero.
    if (paths.empty())
        throw std::runtime_error("no model has such a name");
    return paths;
}

void PasteMiddle(const Bitmap& photo, Bitmap& sheet, int column, int row) {
    // For a photo 1920 high this is (1920 - 256) / 2 = 832, so rows 832 to 1087 are copied.
    const int top = (photo.height - kCellPixels) / 2;
    // Pixels are copied unconverted, so the photo and the sheet must have the same number of
    // channels.
    for (int y = 0; y < kCellPixels; ++y)
        std::copy_n(photo.At(0, top + y), kCellPixels * photo.channels,
                    sheet.At(column * kCellPixels, row * kCellPixels + y));
}

void Describe(const std::string& path, int column, int row) {
    const Ref<Mesh> mesh = Resources::Load<Mesh>(path);
    // Taken from the mesh itself, so the printed size is the true one even where the picture shows
    // the model shrunk.
    const Vec3 size = mesh->LocalBounds().Size();
    fmt::print("row {}, column {}: {}, {:.1f} x {:.1f} x {:.1f} high, {} triangles\n", row + 1, column + 1, path,
               size.x, size.z, size.y, mesh->Indices().size() / 3);
}

Bitmap DrawSheet(const std::vector<std::string>& paths, float modelYaw) {
    // The grid is as near to square as the count allows: 5 models give 3 columns and, by rounding
    // up, (5 + 2) / 3 = 2 rows.
    const int count = int(paths.size()), columns = int(std::ceil(std::sqrt(count)));
    Bitmap sheet(columns * kCellPixels, (count + columns - 1) / columns * kCellPixels);
    Studio studio(modelYaw);
    for (int i = 0; i < count; ++i) {
        PasteMiddle(studio.Photograph(paths[i]), sheet, i % columns, i / columns);
        Describe(paths[i], i % columns, i / columns);
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    // Declared first so that the folder outlives the engine, which quits before this goes out of
    // scope.
    const Files::TemporaryFolder data;
    EngineOptions options{.dataFolder = data.Path(), .virtualClock = true};
    std::filesystem::path picture;
    std::vector<std::string> words;
    float modelYaw = 30;
    CLI::App app("Draws models side by side as the level's camera sees them, and lists their sizes.");
    app.add_option("picture", picture, "The PNG file to write")->required();
    app.add_option("names", words, "Parts of model names, such as loot/ or house")->required();
    app.add_option("--yaw", modelYaw, "How far the models are turned, in degrees")->capture_default_str();
    app.add_option("--assets", options.assets, "The baked assets");
    CLI11_PARSE(app, argc, argv);

    int status = 0;
    try {
        Engine::Start(options);
        // The file is touched last: if a model fails to load or draw with an exception, the
        // picture already on disk stays as it was.
        if (const std::error_code error =
                Files::Replace(picture, EncodePng(DrawSheet(ModelsMatching(words), modelYaw))))
            throw std::system_error(error, picture.string());
    } catch (const std::exception& error) {
        std::cerr << "tovalund-sheet: " << error.what() << '\n';
        status = 1;
    }
    // By now the studio is gone, on the error path too, as it lives inside DrawSheet.
    Engine::Quit();
    return status;
}
