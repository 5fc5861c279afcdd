#pragma once

#include "foundation/Engine.h"

namespace game {

/// Moves its object along a chain of points. It keeps whatever it overshoots a point by.
class RoadPointRun final : public Component {
public:
    /// Does nothing with fewer than two points.
    void BeginRun(std::vector<Ref<Transform>> roadPoint);
    void ChangeIndex(int index);
    bool IsRunning() const { return m_running; }

    void FrameStep() override;

private:
    int m_index = 0; ///< The current segment.
    std::vector<Ref<Transform>> m_roadPoint;
    Vec3 m_startPoint;
    Vec3 m_endPoint;
    float m_distance = 0;
    float m_speed = 0;
    bool m_running = false;

    AUTHORED_FIELDS(RoadPointRun, Component, m_speed)
};

/// Starts a run whenever `m_start` is set.
class TransformMoveTest final : public Component {
public:
    void FrameStep() override;

    bool m_start = false;
    std::vector<Ref<Transform>> m_roadPoints;
    Ref<RoadPointRun> m_obj;

    AUTHORED_FIELDS(TransformMoveTest, Component, m_start, m_roadPoints, m_obj)
};

} // namespace game
