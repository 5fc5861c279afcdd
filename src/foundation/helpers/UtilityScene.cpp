// Utility's walks over the hierarchy, and its geometry.

#include "engine/render/Renderer.h"
#include "foundation/helpers/Utility.h"

namespace game {

void Utility::GetChildObjects(GameObject& go, Objects& list) {
    go.Search(true, [&](GameObject& object) {
        if (&object != &go)
            list.emplace_back(object);
        return false;
    });
}

Utility::Objects Utility::GetGameObjAllChildEnumerator(GameObject& go) {
    Objects descendants;
    GetChildObjects(go, descendants);
    return descendants;
}

Utility::Objects Utility::GetGameObjTreeEnumerator(GameObject& go) {
    Objects tree{go};
    GetChildObjects(go, tree);
    return tree;
}

GameObject& Utility::GetGameObjRoot(GameObject& obj, Objects& paths) {
    paths.clear();
    for (Ref<Transform> node = obj.GetTransform(); node; node = node->Parent())
        paths.insert(paths.begin(), node->Owner());
    return *paths.front();
}

GameObject& Utility::GetGameObjRoot(GameObject& obj, std::string& path) {
    path = obj.Path() + '/';
    return GetGameObjRoot(obj);
}

Ref<GameObject> Utility::GetObjectForName(GameObject& obj, std::string_view name) {
    Ref<GameObject> found;
    obj.Search(false, [&](GameObject& object) {
        if (object.Name() == name)
            found = object;
        return bool(found);
    });
    return found;
}

void Utility::MoveToLayer(GameObject& root, int layer) {
    for (const Ref<GameObject>& object : GetGameObjTreeEnumerator(root))
        object->SetLayer(layer);
}

float Utility::VectorAngle(Vec2 from, Vec2 to) {
    if (from == Vec2() || to == Vec2())
        return 0;
    const float cross = from.x * to.y - from.y * to.x;
    const float angle = glm::degrees(std::atan2(std::abs(cross), glm::dot(from, to)));
    return cross > 0 ? -angle : angle;
}

Vec3 Utility::GetCastPosition(Vec3 pos, float destZ) {
    return {pos.x * destZ / pos.z, pos.y * destZ / pos.z, destZ};
}

Vec3 Utility::GetBodyHeadPos(Ref<Transform> transform, float scaleRatio) {
    if (!transform)
        return {};
    const std::vector<Ref<Renderer>> renderers = transform->GetComponentsInChildren<Renderer>(true);
    const float halfDepth = renderers.empty() ? 0 : std::max(renderers.back()->WorldBounds().Size().z / 2, 0.f);
    return transform->TransformPoint({0, 0, halfDepth / transform->LossyScale().y * scaleRatio});
}

} // namespace game
