#include "bake/level/View.h"

namespace bake {
namespace {

struct CameraPose {
    float yaw;
    Vec3 eye; ///< From the car.
};

/// Those of the camera rig's clips.
constexpr CameraPose kPoses[] = {
    {-116, {39.9f, 45.8f, 18.3f}}, {-104, {48.1f, 52.9f, 10.4f}}, {-116, {38.7f, 45.8f, 23.7f}}};
constexpr float kPitch = 36;

struct Lens {
    float fieldOfView;
    float aspect;
};

/// The game widens the view on screens taller than 9:16.
constexpr Lens kLenses[] = {{30, 3.f / 4}, {30 * 21.f / 16, 9.f / 21}};

Outline ViewFromTheCar() {
    std::vector<Vec2> corners;
    for (const CameraPose& pose : kPoses) {
        for (const Lens& lens : kLenses) {
            const float up = std::tan(glm::radians(lens.fieldOfView / 2));
            for (Vec2 corner : Rectangle({0, 0}, {up * lens.aspect, 0}, {0, up})) {
                const Vec3 ray = FromEuler({kPitch, pose.yaw, 0}) * Vec3(corner, 1);
                corners.push_back(Flat(pose.eye - ray * (pose.eye.y / ray.y)));
            }
        }
    }
    return ConvexHull(std::move(corners));
}

} // namespace

Region GroundInView(const Route& route, float margin) {
    const Outline view = Grown(ViewFromTheCar(), margin);
    Region ground;
    for (const Leg& leg : route.Legs()) {
        Outline atStart = view;
        for (Vec2& point : atStart)
            point += leg.frame.origin;
        ground.Add(Swept(atStart, leg.frame.along * leg.length));
    }
    return ground;
}

Outline HiddenBy(const Outline& outline, float height) {
    const float yaw = (kPoses[0].yaw + kPoses[1].yaw) / 2;
    return Swept(outline, Turned({0, height / std::tan(glm::radians(kPitch))}, yaw));
}

} // namespace bake
