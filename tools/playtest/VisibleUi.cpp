#include "playtest/VisibleUi.h"

#include "engine/render/Screen.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Projection.h"

namespace playtest {
namespace {

/// Calls `visit(object, area, opacity)` for each UI object that is not faded out, with the part of the screen that it
/// takes and what its groups leave of its opacity.
void ForEachVisible(const std::function<void(GameObject&, const Rect&, float opacity)>& visit) {
    const Rect screen{Vec2(0), Screen::Size()};
    for (const Ref<Canvas>& canvas : Canvas::Roots()) {
        WalkCanvas(*canvas, [&](GameObject& object, const UiContext& context) {
            const Transform& node = object.GetTransform();
            const Rect area = LocalToScreen(node, RectTransform::RectOf(node), context.camera)
                                  .Intersection(context.clip.value_or(screen).Intersection(screen));
            // A label may have a rectangle without any size, so an area that is only a point still counts.
            if (context.tint.a > 0 && area.Width() >= 0 && area.Height() >= 0)
                visit(object, area, context.tint.a);
        });
    }
}

/// The middle if that is free, else some other spot that is: a popup covers the middle of the shade behind it.
std::optional<Vec2> FreeSpot(GameObject& object, const Rect& area) {
    const Ref<GameObject> target = EventSystem::PressTarget(object);
    for (const float y : {0.5f, 0.2f, 0.8f, 0.02f, 0.98f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 spot = area.min + area.Size() * Vec2(x, y);
            if (target && EventSystem::PressTarget(EventSystem::GraphicAt(spot)) == target)
                return spot;
        }
    }
    return std::nullopt;
}

void ForEachReachableButton(const std::function<void(GameObject&, Vec2 spot)>& visit) {
    ForEachVisible([&](GameObject& object, const Rect& area, float) {
        if (EventSystem::PressTarget(object) != &object)
            return;
        if (const std::optional<Vec2> spot = FreeSpot(object, area))
            visit(object, *spot);
    });
}

} // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    ForEachVisible([&](GameObject& object, const Rect&, float) {
        if (const Label* label = FindRunning<Label>(object); label && label->GetColor().a > 0 && !label->Text().empty())
            texts.push_back(label->Text());
    });
    return texts;
}

std::vector<std::string> ReachableButtons() {
    std::vector<std::string> names;
    ForEachReachableButton([&](GameObject& button, Vec2) { names.push_back(button.Name()); });
    return names;
}

std::vector<Vec2> PointsOfButtons() {
    std::vector<Vec2> points;
    ForEachReachableButton([&](GameObject&, Vec2 spot) { points.push_back(spot); });
    return points;
}

std::optional<Vec2> PointToTap(std::string_view name) {
    const std::string ending = '/' + std::string(name);
    std::optional<Vec2> point;
    ForEachVisible([&](GameObject& object, const Rect& area, float) {
        if (!point && ('/' + object.Path()).ends_with(ending))
            point = FreeSpot(object, area);
    });
    return point;
}

bool IsUnderHud(Vec2 point) {
    // The marks that follow pieces and people through the level are on the canvas of that name; they hide nothing.
    constexpr float kOpaque = 0.5f;
    bool hidden = false;
    ForEachVisible([&](GameObject& object, const Rect& area, float opacity) {
        const Image* image = FindRunning<Image>(object);
        const Ref<Canvas> canvas = Canvas::RootOf(object);
        hidden = hidden || (image && canvas && canvas->Owner().Name() != "World" &&
                            image->GetColor().a * opacity >= kOpaque && area.Contains(point));
    });
    return hidden;
}

} // namespace playtest
