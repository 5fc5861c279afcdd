/*
 * Starts and quits an engine around each test, and turns YAML text into live objects or a baked
 * content folder. The log listener is added before the start and removed after the quit, so
 * messages from both are recorded. The recorded lines and the template library belong to the
 * process, not to one test, so Logged may begin with lines of earlier tests.
 */
#include "support/EngineTest.h"

#include <mutex>

#include "app/Game.h"
#include "bake/Bake.h"
#include "bake/Templates.h"
#include "bake/Yaml.h"

namespace support {
namespace {

using namespace engine;

/// Tests run in the source folder.
const std::filesystem::path kContent = "content";

std::string& LogLines() {
    static std::string lines;
    return lines;
}

/// A link's thread may still log while a test reads what was logged.
std::mutex& LogLinesLock() {
    static std::mutex lock;
    return lock;
}

void Record(const std::string& text, const std::string&, ELogType) {
    const std::lock_guard lock(LogLinesLock());
    LogLines() += text + '\n';
}

const bake::TemplateLibrary& GameTemplates() {
    // Baked at the first call and then shared, so a run pays for it once at most.
    static const bake::TemplateLibrary library{bake::Bakery(kContent, {})};
    return library;
}

} // namespace

EngineTest::EngineTest() {
    Log::AddListener(Record);
    game::RegisterAllTypes();
    Engine::Start({.dataFolder = m_data.Path(), .seed = 1, .virtualClock = true});
    Scenes::Load("Test", Value::Map(), ELoadSceneMode::Single);
}

EngineTest::~EngineTest() {
    Engine::Quit();
    Log::RemoveListener(Record);
    if (HasFailure())
        std::cerr << "The log:\n" << Logged();
}

void EngineTest::RunFrames(int count) {
    while (count-- > 0)
        Engine::RunFrame(1.0 / 60);
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds to the nearest frame: 0.01 s runs one, and less than half a frame runs none.
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

Ref<GameObject> EngineTest::LoadObjects(const std::string& yaml) {
    Value objects = bake::ParseYaml(yaml, "test.yaml");
    // A plain list skips the expansion, and with it the baking of the game's templates.
    if (yaml.find("template:") != std::string::npos || yaml.find("overrides:") != std::string::npos) {
        for (Value& object : objects.Items())
            object = GameTemplates().Expand(object);
    }
    // Additive keeps the scene "Test" and earlier objects loaded. An empty list gives a null Ref.
    const auto roots = Scenes::Load("Objects", Value::Map({{"objects", objects}}), ELoadSceneMode::Additive)->Roots();
    return roots.empty() ? Ref<GameObject>() : roots.front();
}

std::string EngineTest::Logged() {
    const std::lock_guard lock(LogLinesLock());
    return LogLines();
}

void EngineTest::ForgetLogged() {
    const std::lock_guard lock(LogLinesLock());
    LogLines().clear();
}

BakedContent::BakedContent(const std::map<std::string, std::string>& files) {
    const std::filesystem::path content = m_folder.Path() / "content";
    std::filesystem::create_directory(content);
    std::filesystem::copy(kContent / "settings.yaml", content);
    EXPECT_FALSE(Files::Replace(content / "scenes/Start.yaml", "objects:"));
    // Written after the defaults, so an entry for "scenes/Start.yaml" replaces the empty scene
    // above.
    for (const auto& [path, text] : files)
        EXPECT_FALSE(Files::Replace(content / path, text));
    for (const std::string& error : bake::Bake({content, Assets()}))
        m_errors += error + '\n';
}

} // namespace support
