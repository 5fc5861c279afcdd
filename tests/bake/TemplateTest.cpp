/*
 * Bakes YAML templates, scenes and settings and checks what the loaded objects hold or what the
 * errors say. A small component made for these tests shows how authored values, object references
 * and asset references arrive. The last test bakes the whole game a second time and compares it
 * with the build the tests run on.
 */
#include "bake/Bake.h"
#include "engine/assets/Resources.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::HasSubstr;

// In YAML the fields go by their names without `m_`, so `m_label` is written as `label`. A
// reference is written as the name of an object or the path of an asset.
class Marker : public Component {
public:
    std::string m_label;
    int m_size = 0;
    Ref<Marker> m_other;
    Ref<TextAsset> m_notes;

    AUTHORED_FIELDS(Marker, Component, m_label, m_size, m_other, m_notes)
};

class Templates : public support::EngineTest {
protected:
    // Comes before any bake, which would otherwise not know the name `Marker`.
    Templates() { RegisterComponents<Marker>(); }
};

// A parameter that is a whole value keeps its type, so `$size` fills an int, while `${word}` is
// set into a text. The word 007 keeps its zeros. The second sign sets its own size over the
// parameter, and the override gives its post a label but leaves the size of 1.
TEST_F(Templates, NestWithParametersAndOverrides) {
    const support::BakedContent content({
        {"templates/Sign.yaml", R"(
            params: {word: ~, size: 2}
            Marker: {label: "${word}!", size: $size, other: Post}
            children: [{name: Post, Marker: {size: 1}}])"},
        {"scenes/Street.yaml", R"(
            objects:
              - {template: Sign, name: first, with: {word: 007}}
              - template: Sign
                with: {word: Stop}
                Marker: {size: 9}
                overrides: {Post: {Marker: {label: tall}}}
                children: [{name: Extra}])"},
    });
    ASSERT_EQ(content.Errors(), "");
    Scenes::Load("Street");

    const Ref<Marker> first = GameObject::Find("first")->GetComponent<Marker>();
    // No name is given in the scene, so the object is called after its template.
    const Ref<Marker> second = GameObject::Find("Sign")->GetComponent<Marker>();
    // The empty label shows that the override of the second sign does not reach the post of the
    // first.
    EXPECT_EQ(std::tuple(first->m_label, first->m_size, first->m_other->m_label), std::tuple("007!", 2, ""));
    EXPECT_EQ(std::tuple(second->m_label, second->m_size, second->m_other->m_label, second->m_other->m_size),
              std::tuple("Stop!", 9, "tall", 1));
    EXPECT_TRUE(second->GetTransform().Find("Extra"));
}

// The faulty line is the fourth of the scene, inside the second object. `plain` exists but has no
// Marker, so it fails differently from a name that is not found. The repeated `name` is a fault
// even though each line is right by itself.
TEST_F(Templates, AMistakeFailsTheBakeWithFileLineAndName) {
    const std::pair<std::string, const char*> cases[] = {
        {"Markr: {}", "\"Markr\""},
        {"Marker: {colour: 1}", "\"colour\""},
        {"Marker: {size: big}", "\"big\""},
        {"Marker: {other: Nobody}", "\"Nobody\""},
        {"Marker: {other: plain}", "has no Marker"},
        {"Marker: {notes: texts/none}", "\"texts/none\""},
        {"template: Missing", "\"Missing\""},
        {"layer: Attic", "\"Attic\""},
        {"name: again", "given twice"},
    };
    for (const auto& [line, named] : cases) {
        const std::string scene = "objects:\n  - name: plain\n  - name: thing\n    " + line;
        const support::BakedContent content({std::pair{"scenes/Bad.yaml", scene}});
        EXPECT_THAT(content.Errors(), testing::AllOf(HasSubstr("scenes/Bad.yaml:4: "), HasSubstr(named))) << line;
    }
    // A template that holds itself would expand for ever, so the bake has to notice it and stop.
    const support::BakedContent endless({std::pair{"templates/Loop.yaml", "children: [{template: Loop}]"}});
    EXPECT_THAT(endless.Errors(), HasSubstr("contains itself"));
}

TEST_F(Templates, SoDoesAMistakeInTheSettings) {
    const std::pair<std::string, const char*> cases[] = {
        {"firstScene: Nowhere", "\"Nowhere\""},
        {"collisions: [[Default, Attic]]\nfirstScene: Start", "\"Attic\""},
        {"gravitas: 1\nfirstScene: Start", "\"gravitas\""},
    };
    for (const auto& [lines, named] : cases) {
        const support::BakedContent content({std::pair{"settings.yaml", "layers: [Default]\n" + lines}});
        EXPECT_THAT(content.Errors(), testing::AllOf(HasSubstr("settings.yaml:2: "), HasSubstr(named))) << lines;
    }
}

// Guards against anything in the output that changes from run to run, such as an unstable order.
TEST_F(Templates, TheWholeGameBakesToTheSameBytesAgain) {
    const std::filesystem::path built = Resources::StreamingAssetsPath().parent_path();
    const Files::TemporaryFolder again;
    ASSERT_THAT(bake::Bake({"content", again.Path()}), testing::IsEmpty());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(again.Path())) {
        const std::filesystem::path name = entry.path().lexically_relative(again.Path());
        // Compared inside EXPECT_TRUE, so a difference prints the file's name and not the contents
        // of both files.
        EXPECT_TRUE(Files::Read(entry.path()) == Files::Read(built / name)) << name;
    }
}

} // namespace
