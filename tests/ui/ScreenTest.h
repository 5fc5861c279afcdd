#pragma once

#include "engine/render/Screen.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Projection.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventRecords.h"
#include "player/GameSaver.h"
#include "playtest/VisibleUi.h"
#include "support/CanvasTest.h"

namespace game {

/// What a screen shows of itself on the test's screen, which is the game's own window: its texts at the size that
/// they are drawn, and what a finger can press, in pixels.
struct OnScreen {
    std::vector<std::pair<std::string, float>> texts;
    std::vector<std::pair<std::string, Rect>> targets;

    static OnScreen Under(const Transform& root) {
        OnScreen seen;
        const Rect screen{Vec2(0), Screen::Size()};
        WalkCanvas(*Canvas::RootOf(root.Owner()), [&](GameObject& object, const UiContext& context) {
            const Transform& node = object.GetTransform();
            const Rect local = RectTransform::RectOf(node);
            const Rect area = LocalToScreen(node, local, context.camera);
            const Rect shown = area.Intersection(context.clip.value_or(screen).Intersection(screen));
            if (!node.IsChildOf(root) || context.tint.a == 0 || shown.IsEmpty())
                return;
            if (const Label* label = FindRunning<Label>(object); label && !label->Text().empty())
                seen.texts.emplace_back(label->Text(), label->Layout().FontSize() * area.Height() / local.Height());
            if (EventSystem::PressTarget(object) == &object && object.Name() != "closeMask")
                seen.targets.emplace_back(object.Path(), area);
        });
        return seen;
    }
};

/// Chinese needs 16 pixels to be read, and nothing reads better smaller.
inline void ExpectTextsOfAtLeast(const OnScreen& seen, float pixels = 16) {
    for (const auto& [text, size] : seen.texts)
        EXPECT_GE(size, pixels) << text;
}

/// The game's own screens under a finger. No test of them may log an error.
class ScreenTest : public support::CanvasTest {
protected:
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0) << Logged(); }

    static ObjPlayer& Player() { return GameSaver::Instance().Recoder; }
    static ObjBag& Bag() { return Player().m_bag; }

    static void OpenPopup(EPopoutType type) {
        GameSystem::EventMgr()->TriggerEvent(ShowPopoutArgs(type));
        RunSeconds(0.5);
    }
    /// Clicks, and lets whatever then moves come to rest.
    static void Press(std::string_view name) {
        Click(name);
        RunSeconds(0.6);
    }
    static bool CanPress(std::string_view name) { return std::ranges::count(playtest::ReachableButtons(), name) > 0; }
    static bool Shows(std::string_view text) { return std::ranges::count(playtest::VisibleTexts(), text) > 0; }
};

} // namespace game
