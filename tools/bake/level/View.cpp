#include "bake/level/View.h"

#include "gameplay/camera/CameraAdjust.h"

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

/// What each step of the car along the route is.
constexpr float kCarStep = 1;

struct ScreenShape {
    std::string_view name;
    Vec2 size; ///< In pixels.
};

/// A screen taller than 9:16 needs no check of its own: the view widens with its height, degree for pixel, and the
/// HUD keeps its size, so it shows clear of the HUD all that a 9:16 one does.
constexpr ScreenShape kScreens[] = {{"3:4", {1080, 1440}}, {"9:16", {1080, 1920}}};

size_t PoseOn(const Leg& leg) {
    using enum game::EFeverStaticDataType;
    return leg.kind == Left ? 1 : leg.kind == Right ? 2 : 0;
}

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

bool IsEverShownWhole(const Route& route, const std::vector<ScreenMark>& marks, Vec2 screen) {
    const float scale = std::min(screen.x / kHudDesignSize.x, screen.y / kHudDesignSize.y);
    const float fieldOfView = game::FieldOfViewOn(screen, 30, kHudDesignSize);
    const Vec2 reach = Vec2(screen.x / screen.y, 1) * std::tan(glm::radians(fieldOfView / 2));
    // In pixels, from the top left corner.
    const Rect free{{0, kHudTopBand * scale}, screen};
    const Rect crew{{0, screen.y - kHudCrewPanel.y * scale}, {kHudCrewPanel.x * scale, screen.y}};
    const auto isShown = [&](const CameraPose& pose, Vec2 car) {
        const Vec3 eye = Lifted(car) + pose.eye;
        const Quat turn = glm::inverse(FromEuler({kPitch, pose.yaw, 0}));
        for (const ScreenMark& mark : marks) {
            const Vec3 local = turn * (mark.point - eye);
            if (local.z <= 0)
                return false;
            const Vec2 middle = (Vec2(local.x, -local.y) / local.z / reach + 1.f) / 2.f * screen;
            const Rect box{middle + Vec2(mark.box.min.x, -mark.box.max.y) * scale,
                           middle + Vec2(mark.box.max.x, -mark.box.min.y) * scale};
            if (box.min.x < free.min.x || box.min.y < free.min.y || box.max.x > free.max.x || box.max.y > free.max.y ||
                !box.Intersection(crew).IsEmpty())
                return false;
        }
        return true;
    };
    for (const Leg& leg : route.Legs()) {
        for (float along = 0; along <= leg.length; along += kCarStep) {
            if (isShown(kPoses[PoseOn(leg)], leg.frame.At({along, 0})))
                return true;
        }
    }
    return false;
}

std::optional<std::string_view> ScreenThatCuts(const Route& route, const std::vector<ScreenMark>& marks) {
    for (const ScreenShape& screen : kScreens) {
        if (!IsEverShownWhole(route, marks, screen.size))
            return screen.name;
    }
    return std::nullopt;
}

} // namespace bake
