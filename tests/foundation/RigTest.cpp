/*
 * Poses a small cat model from bone files and animation clips, and drives the editors that change
 * both. Bone offsets come from XML resources found through the model path, where a name ending in
 * _model leads to its _bone file. The offsets are added to the pose of the bones, and the editor
 * can mirror them, save them and read them back. The animation tests rely on clip lengths, waiting
 * long enough to tell a looping clip from a finished one.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/core/Time.h"
#include "foundation/logging/Debugger.h"
#include "foundation/rig/AnimationController.h"
#include "foundation/rig/AnimationPlayer.h"
#include "foundation/rig/BoneController.h"
#include "foundation/rig/ModelController.h"
#include "foundation/rig/TransformHelper.h"
#include "foundation/rig/petbone.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Wing matches no child of the cat, and the last entry is not a Bone element yet is read like one.
// Missing parts are left out on purpose to show what they become.
constexpr const char* kBones = R"(<Model><!-- by hand -->
  <Bone Name="L_Ear"><Scale X="1" Y="2" Z="1"/><Position X="0.5" Y="0" Z="0"/><Rotation X="0" Y="10" Z="0"/></Bone>
  <Bone Name="Wing"/>
  <Any Name="Node_Face"><Position X="0" Y="1" Z="0"/></Any>
</Model>)";

class Rig : public support::EngineTest {
protected:
    // The bone file must be in place before a test selects the model or imports offsets. m_content
    // is built before this body runs, so its folder can already be written to.
    Rig() {
        Debugger::logSwitch = true;
        AddResource("pets/cat_bone", kBones);
        m_cat = LoadObjects(R"(
          - name: Cat
            Animation: {clips: [Animations/Root_Run, Animations/Root_Stay, Animations/Node_Eye_Wink, Animations/Node_Odd]}
            children: [{name: L_Ear}, {name: R_Ear}, {name: Node_Face}]
          - {name: Controller, BoneController: {}, AnimationController: {}, ModelController: {}})");
        m_animation = m_cat->GetComponent<Animation>();
    }

    // ASSERT macros return from a void function and cannot stand in a constructor, hence this
    // helper. A failure leaves the helper but not the test.
    void AddResource(const std::string& path, const std::string& bytes) const {
        ASSERT_FALSE(Files::Replace(m_content.Assets() / "resources" / path, bytes));
    }
    Transform& Bone(std::string_view name) const { return *m_cat->GetTransform().Find(name); }

    // Selecting the cat sets up the editors on the Controller object, so the path is set first.
    template <class T>
    Ref<T> Inspect(const std::string& path = "Assets/Resources/pets/cat_model") const {
        const auto models = FindObjectOfType<ModelController>();
        models->SetModelPath(path);
        models->SetSelectionModel(m_cat);
        return models->GetComponent<T>();
    }

    support::BakedContent m_content{{
        {"animations/Root_Run.yaml", "{length: 0.5, tracks: {L_Ear.position: [3, 0, 0]}}"},
        {"animations/Root_Stay.yaml", "length: 1"},
        {"animations/Node_Eye_Wink.yaml", "{length: 1, tracks: {Node_Face.scale: 2, R_Ear.scale: 2}}"},
        {"animations/Node_Odd.yaml", "length: 1"},
        {"animations/Cat/Root_NormalRest.yaml", "length: 0.1"},
    }};
    Ref<GameObject> m_cat;
    Ref<Animation> m_animation;
};

TEST_F(Rig, AStillModelGetsItsOffsetsOnceWithTheirStoredQuirks) {
    Inspect<BoneController>();
    RunFrames(5);
    // The clipless pose is never rewritten, so adding the offset in each of the five frames would
    // have given 2.5.
    EXPECT_EQ(Bone("L_Ear").LocalPosition(), Vec3(0.5, 0, 0));
    EXPECT_EQ(Bone("L_Ear").LocalScale(), Vec3(1, 2, 1));
    // The 10 stored as Y arrives as a turn about z.
    EXPECT_NEAR(glm::distance(Bone("L_Ear").LocalEulerAngles(), Vec3(0, 0, 10)), 0, 1e-3);
    // The file gives no scale for this bone, which ends up as 0 and not 1.
    EXPECT_EQ(Bone("Node_Face").LocalScale(), Vec3(0));
    EXPECT_THAT(Logged(), HasSubstr("bone is not found! pets/cat_bone Wing"));
}

TEST_F(Rig, APetsOffsetsFollowEveryAnimatedPoseIncludingTheLast) {
    const auto pet = m_cat->AddComponent<petbone>();
    ASSERT_TRUE(pet->ImportBoneFile("pets/cat_model", m_cat));
    // While time stands still the offset is not added, so x stays 0.
    Time::SetScale(0);
    RunFrames();
    EXPECT_EQ(Bone("L_Ear").LocalPosition().x, 0);

    Time::SetScale(1);
    m_animation->Play("Root_Run");
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        // The clip sets 3 and the offset adds 0.5. If the offset piled up on a pose that the clip
        // had stopped writing, this would read 4 a frame later. The 60 frames are meant to run
        // past the clip's end.
        ASSERT_EQ(Bone("L_Ear").LocalPosition().x, 3.5f) << frame;
    }
}

TEST_F(Rig, ABoneFileThatCannotBeHadIsLogged) {
    AddResource("pets/dog_bone", "<Model><Bone");
    const auto pet = m_cat->AddComponent<petbone>();
    // The three cases are a bone file that does not exist, one that breaks off in the middle of a
    // tag, and a model path with no underscore to replace.
    for (const auto& [path, message] :
         {std::pair{"pets/cow_model", "model name:Cat can not find petbone at path:pets/cow_bone"},
          {"pets/dog_model", "damaged"},
          {"cat", "no underscore"}}) {
        EXPECT_FALSE(pet->ImportBoneFile(path, m_cat));
        EXPECT_THAT(Logged(), HasSubstr(message));
    }
    EXPECT_FALSE(pet->ready);
}

TEST_F(Rig, EditsAreMirroredSavedAndReadBackExactly) {
    const auto editor = Inspect<BoneController>();
    EXPECT_EQ(editor->GetMirrorBoneName(), "R_Ear");
    EXPECT_FALSE(editor->CheckMirrorBone("Node_Face"));
    editor->SetSelectionBone(Bone("L_Ear").Owner());
    // L_Ear is already listed with values from the file. Adding it again leaves it with defaults,
    // so the expected entry has x alone.
    editor->AddBoneList();
    editor->RemoveBoneList("Node_Face");
    // A third has no exact decimal form, so the comparison after reading back fails if the file is
    // written with too few digits.
    editor->SetPositionX(1 / 3.f);
    // Mode 1 negates x on the way to the other ear and creates its entry.
    editor->MirrorCopy(1);
    const std::vector<BoneMap::Entry> edited{{"L_Ear", {.position_x = 1 / 3.f}}, {"R_Ear", {.position_x = -1 / 3.f}}};
    EXPECT_EQ(editor->Bones().Entries(), edited);

    editor->SetModelPath(DataFolder() / "cat_model");
    editor->SaveBoneFile();
    const std::string saved = Files::Read(DataFolder() / "cat_bone.xml").value();
    EXPECT_THAT(saved, testing::StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Model Name=\"Cat\">"));

    // Everything is reset before the import, so the values compared afterwards must come from the
    // saved text.
    editor->SetAllDefaultView();
    EXPECT_TRUE(editor->Bones().Entries().back().second.isDefault());
    AddResource("saved_bone", saved);
    EXPECT_TRUE(editor->ImportBoneFile("saved_model"));
    EXPECT_EQ(editor->Bones().Entries(), edited);
}

TEST_F(Rig, TheEditorFollowsTheChosenBoneAndItsMirror) {
    const auto editor = Inspect<BoneController>();
    EXPECT_THAT(Logged(), HasSubstr("资源路径=Assets/Resources/pets/cat_model 编辑模型路径=Cat"));
    const auto entry = [&](std::string_view name) {
        // The lookup runs on a copy and returns a value, so an entry taken earlier does not change
        // with later edits. The bone must be listed, as the result is dereferenced.
        BoneMap bones = editor->Bones();
        return *bones.Find(name);
    };
    const BoneData ear = entry("L_Ear");
    EXPECT_EQ(editor->PositionX(), 0.5f);
    EXPECT_TRUE(editor->IsExisMirrorBone());

    // The list holds L_Ear and Node_Face, so index 2 lies past its end and the choice stays where
    // it was.
    for (const int index : {1, 2}) {
        editor->SetBoneIndex(index);
        editor->BoneSelectChanged();
        EXPECT_EQ(editor->PositionY(), 1) << "still Node_Face, the second bone";
        EXPECT_FALSE(editor->IsExisMirrorBone());
    }
    // This resets the chosen bone, Node_Face, and leaves the ear's values from the file alone.
    editor->SetDefaultView();
    EXPECT_EQ(editor->Bones().Entries(), (std::vector<BoneMap::Entry>{{"L_Ear", ear}, {"Node_Face", {}}}));

    editor->SetBoneIndex(0);
    editor->BoneSelectChanged();
    editor->SetSelectionBone(Bone("R_Ear").Owner());
    // R_Ear joins the list, but the edited bone is still L_Ear, chosen by index 0. The next change
    // of y therefore goes to the left ear, and mirroring copies from left to right.
    editor->AddBoneList();
    EXPECT_TRUE(entry("R_Ear").isDefault());
    editor->SetPositionY(2);
    // Mode 4 copies the values unchanged, while mode 2 below negates y: 2 becomes -2.
    editor->MirrorCopy(4);
    EXPECT_EQ(entry("R_Ear"), entry("L_Ear"));
    editor->MirrorCopy(2);
    BoneData mirrored = entry("L_Ear");
    mirrored.position_y = -2;
    EXPECT_EQ(entry("R_Ear"), mirrored);
}

TEST_F(Rig, ASaveThatFailsLeavesWhatWasThereAndSaysSo) {
    // A directory under the file's name makes the write fail. It has to survive, and the line that
    // reports a saved file must not appear.
    std::filesystem::create_directory(DataFolder() / "cat_bone.xml");
    Inspect<BoneController>(DataFolder() / "cat_model")->SaveBoneFile();
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder() / "cat_bone.xml"));
    EXPECT_THAT(Logged(), AllOf(HasSubstr("could not be written"), Not(HasSubstr("保存文件"))));
}

TEST_F(Rig, TheEditorsSayWhatTheyLack) {
    const auto bones = FindObjectOfType<BoneController>();
    // The order matters: no model is selected for the import, no path is set for the first save,
    // and the second save has a path but still no model.
    EXPECT_FALSE(bones->ImportBoneFile("pets/cat_model"));
    bones->SaveBoneFile();
    bones->SetModelPath(DataFolder() / "cat_model");
    bones->SaveBoneFile();
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "cat_bone.xml"));

    // The rest clip is baked in the Cat folder, so under the name Dog none is found.
    m_cat->SetName("Dog");
    const auto pet = m_cat->AddComponent<petbone>();
    pet->ImportBoneFile("pets/cat_model", m_cat);
    pet->InitMixingAnimation();
    pet->PlayDefaultAnimation();

    // Without its Animation the model has no clips to list, and the editor asks for the shared
    // animation mode.
    DestroyNow(m_animation);
    Inspect<AnimationController>()->SetAnimationList();
    for (const char* line : {"Selection Model is empty!", "没有模型路径!", "模型尚未加载，操作无效！",
                             "no ani Root_NormalRest on model Dog", "该mesh没有动作，需要开启动作共享模式"})
        EXPECT_THAT(Logged(), HasSubstr(line));
}

TEST_F(Rig, TheInspectorSortsPlaysAndFallsBackToItsDefaults) {
    const auto player = Inspect<AnimationController>();
    player->SetAnimationList();
    EXPECT_THAT(player->RootAnimations(), ElementsAre("Root_Run", "Root_Stay"));
    EXPECT_THAT(player->NodeAnimations(), ElementsAre("Node_Eye_Wink"));
    // The wink is listed although Node_Eye is missing from the model; Node_Odd is left out.
    EXPECT_THAT(Logged(), AllOf(HasSubstr("Node Node_Eye is not exist!"), HasSubstr("Node_Odd is skipped")));

    player->PlayAnimation();
    // Two seconds outlast both clips, 0.5 and 1 long, so they can still be playing only by
    // looping.
    RunSeconds(2);
    EXPECT_TRUE(m_animation->IsPlaying("Root_Run") && m_animation->IsPlaying("Node_Eye_Wink"));
    player->SetAnimLoop(false);
    player->StopAnimation();
    // Stopping falls back to Root_Stay. With looping off it ends after its one second, and then
    // nothing plays.
    EXPECT_TRUE(m_animation->IsPlaying("Root_Stay"));
    RunSeconds(2);
    EXPECT_FALSE(m_animation->IsPlaying());

    player->LoadAniLst(m_cat);
    EXPECT_TRUE(m_animation->GetClip("Root_NormalRest"));
}

TEST_F(Rig, APetWinksWithItsFaceAndLoadsItsRestToLoop) {
    // The "(Clone)" ending must not matter: the rest clip is found in the folder named Cat.
    m_cat->SetName("Cat(Clone)");
    const auto pet = m_cat->AddComponent<petbone>();
    // No such bone file exists, so the scales checked below come from the clips alone.
    pet->ImportBoneFile("pets/none_model", m_cat);
    pet->InitMixingAnimation();
    pet->PlayDefaultAnimation();
    AnimationPlayer::LoadAndCrossFade(m_animation, "Node_Eye_Wink", 0.1f, EPlayMode::StopSameLayer, 0.25f);
    RunSeconds(2);
    // The rest clip lasts 0.1 seconds, so it must be looping to play after two.
    EXPECT_TRUE(m_animation->IsPlaying("Root_NormalRest") && m_animation->IsPlaying("Node_Eye_Wink"));
    EXPECT_EQ(Bone("Node_Face").LocalScale(), Vec3(2));
    // The wink has a track for R_Ear as well, but mixing confines it to the face, so the ear keeps
    // its scale.
    EXPECT_EQ(Bone("R_Ear").LocalScale(), Vec3(1));
}

TEST_F(Rig, AScrambledBundleGivesItsClipEveryTime) {
    std::string bundle = AssetBundle::Pack("run", {{"Run", *Resources::ReadBytes("Animations/Root_Run")}});
    AddResource("animations/plain", "no bundle");
    // Applying the same mask twice restores a byte, so the loader can undo this with the same
    // step.
    for (char& byte : bundle)
        byte ^= AnimationPlayer::kBundleMask;
    AddResource("animations/run", bundle);

    // The second load shows that the first leaves nothing open that would block the same bundle.
    for (int load = 0; load < 2; ++load)
        EXPECT_EQ(AnimationPlayer::LoadAssetBundle("run")->Length(), 0.5f);
    // A file that is missing does not bring the "not found" line; one that is there but is no
    // bundle does.
    EXPECT_FALSE(AnimationPlayer::LoadAssetBundle("missing"));
    EXPECT_THAT(Logged(), Not(HasSubstr("Anim is Not Found")));
    EXPECT_FALSE(AnimationPlayer::LoadAssetBundle("plain"));
    EXPECT_THAT(Logged(), HasSubstr("Anim is Not Found model ani path plain "));
}

using TransformSearch = support::EngineTest;

TEST_F(TransformSearch, FindsTheNearestAndWhatLiesInACone) {
    const Ref<Transform> eye = LoadObjects(R"(
      - name: Eye
        children:
          - {name: Ahead, position: [0, 0, 3], tag: Booty, SphereCollider: {}}
          - {name: Beside, position: [3, 0, 0], tag: Booty, SphereCollider: {}}
          - {name: Beyond, position: [0, 0, 6], tag: Booty, SphereCollider: {radius: 2}}
          - {name: Other, position: [0, 0, 4], SphereCollider: {}})")
                                   ->GetTransform();
    // Ahead and Beside are both 3 away, and the one listed first wins.
    EXPECT_EQ(TransformHelper::GetMinDistance(eye, eye->Children())->Name(), "Ahead");
    EXPECT_FALSE(TransformHelper::GetMinDistance(eye, {}));
    // The angle of 170 reaches 85 degrees to each side, so Beside at 90 is out. Beyond touches the
    // range with its sphere, from 4 on, but its centre at 6 is too far, and Other lacks the tag.
    // Ahead comes twice because its tag is asked for twice.
    EXPECT_THAT(TransformHelper::CalculateAroundObject(eye, 5, 170, {"Booty", "Robber", "Booty"}),
                ElementsAre(eye->Find("Ahead"), eye->Find("Ahead")));
}

} // namespace
} // namespace game
