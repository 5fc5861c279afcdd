#pragma once

#include "foundation/Engine.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Label;
class Slider;
} // namespace engine

namespace game {

class ObjLevel;
class VormiText;

/// Small operations that screens and actors share. A target that is missing is skipped without a message.
class VE3Zuduze {
public:
    using Transforms = std::vector<Ref<Transform>>;

    /// Makes the level the selected one and switches to `Game`, which loads it.
    static void StartLevel(ObjLevel& levelData);
    /// Unloads the running level and then starts this one.
    static void ReStartLevel(ObjLevel& levelData);
    /// Selects no level and switches to `MainHome`, which then shows the list of levels.
    static void GoToHomeScene();

    /// Opens the tips popup with a source text.
    static void ShowTips(std::string text);
    /// Vibrates the device, if the player lets it.
    static void Shake(float seconds);

    /// Labels translate what they are given, so these take source texts. A number is shown in its short form.
    static void SetText(Ref<Label> label, const std::string& text);
    static void SetText(Ref<Label> label, double number);
    template <class First, class... Rest>
    static void SetText(Ref<Label> label, std::string_view format, const First& first, const Rest&... rest) {
        SetText(label, GetFormatTranslate(format, first, rest...));
    }
    static void SetText(Ref<VormiText> label, const std::string& text);
    static void SetText(Ref<VormiText> label, double number);
    /// Translates the format and the text of each argument, then composes them.
    template <class... Args>
    static std::string GetFormatTranslate(std::string_view format, const Args&... args) {
        return ComposeTranslated(format, {FormatArg(args)...});
    }

    static void SetValue(Ref<Slider> slider, float value);
    /// Visible and touchable, or neither.
    static void Show(Ref<CanvasGroup> group);
    static void Hide(Ref<CanvasGroup> group);
    /// These change only what is seen.
    static void Show_Alpha(Ref<CanvasGroup> group) { SetActive_Alpha(group, true); }
    static void Hide_Alpha(Ref<CanvasGroup> group) { SetActive_Alpha(group, false); }
    static void SetActive_Alpha(Ref<CanvasGroup> group, bool visible);
    /// Puts the popup resources' gray material on the graphic, or takes it off. Another material is not taken off.
    static void ImageSetMatGray(Ref<Graphic> graphic, bool gray);

    static void SetObjActive(Ref<GameObject> object, bool active);
    static void DestroyChildren(Ref<Transform> parent);
    static void DestroyChildrenImmediate(Ref<Transform> parent);
    /// Every descendant, depth first.
    static Transforms GetChildren(Ref<Transform> parent);
    /// The same, with `parent` itself at the end.
    static Transforms GetAllChildren(Ref<Transform> parent);
    /// "/A/B" for Root/A/B; empty for a root.
    static std::string GetHierarchyPath(Ref<Transform> transform);
    /// Of the object and all below it.
    static void SetLayer(Ref<GameObject> object, int layer);
    /// Of the rigid bodies on the object and on the active objects below it.
    static float GetTotalMass(Ref<GameObject> object);

    /// The offset from `start` of something thrown to `end` in `maxTime`, rising `height` above the straight line.
    /// With no distance it goes straight up and down; with no time it has already arrived.
    static Vec3 GetProPosition(Vec3 start, Vec3 end, float height, float maxTime, float time);

    /// `count` random draws without repeats; the whole list, in order, when it has no more than that.
    /// Drawing an element equal to an earlier one adds nothing.
    template <class T>
    static std::vector<T> GetRandomList(std::vector<T> list, int count) {
        if (std::cmp_greater_equal(count, list.size()))
            return list;
        std::vector<T> picked;
        for (int draw = 0; draw < count; ++draw) {
            const T element = list[Random::Range(0, static_cast<int>(list.size()))];
            if (Contains(picked, element))
                continue;
            picked.push_back(element);
            list.erase(std::ranges::find(list, element));
        }
        return picked;
    }

    /// The distinct elements that only `a` holds, in order.
    template <class T>
    static std::vector<T> FindDifference_NewElementInA(const std::vector<T>& a, const std::vector<T>& b) {
        std::vector<T> difference;
        for (const T& element : a) {
            if (!Contains(b, element) && !Contains(difference, element))
                difference.push_back(element);
        }
        return difference;
    }

    /// Those, followed by the ones that only `b` holds.
    template <class T>
    static std::vector<T> FindDifference(const std::vector<T>& a, const std::vector<T>& b) {
        std::vector<T> difference = FindDifference_NewElementInA(a, b);
        std::ranges::copy(FindDifference_NewElementInA(b, a), std::back_inserter(difference));
        return difference;
    }

private:
    static std::string ComposeTranslated(std::string_view format, std::vector<FormatArg> args);

    template <class T>
    static bool Contains(const std::vector<T>& list, const T& element) {
        return std::ranges::find(list, element) != list.end();
    }
};

} // namespace game
