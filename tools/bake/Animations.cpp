/*
 * Turns animation YAML files into assets, telling controllers from clips by a "states" key; a file
 * that fails does not stop the rest.
 */
#include "bake/Animations.h"

namespace bake {

void BakeAnimations(Bakery& bakery) {
    for (const ContentFile& file : bakery.List("animations", ".yaml")) {
        bakery.Attempt([&] {
            Value data = file.ReadYaml();
            const std::string_view type = data.Has("states") ? "AnimatorController" : "AnimationClip";
            bakery.AddAsset("Animations/" + file.name, type, std::move(data));
        });
    }
}

} // namespace bake
