#pragma once

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace support {

/// The engine on the virtual clock, with the game's baked assets, every component type, an empty scene and a fresh
/// data folder. The game itself is not started: `playtest::Playtest` does that.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1);
    static void RunSeconds(double seconds);

    /// Adds a scene made of a YAML list of objects, which may nest the game's templates, and returns the first.
    static engine::Ref<engine::GameObject> LoadObjects(const std::string& yaml);

    /// Every message logged so far, a line each.
    static std::string Logged();
    /// For a test that logs without end, such as one that feeds a reader a great many mutants.
    static void ForgetLogged();
    const std::filesystem::path& DataFolder() const { return m_data.Path(); }

private:
    engine::Files::TemporaryFolder m_data;
};

/// A content folder of a few files, baked. It gets the game's settings unless it brings its own.
class BakedContent {
public:
    explicit BakedContent(const std::map<std::string, std::string>& files);

    /// The baker's complaints, a line each.
    const std::string& Errors() const { return m_errors; }
    std::filesystem::path Assets() const { return m_folder.Path() / "assets"; }

private:
    engine::Files::TemporaryFolder m_folder;
    std::string m_errors;
};

} // namespace support
