#pragma once

namespace game {

struct ROBBER_DATA;

/// One member of the crew, or one robber of a fever.
struct PeopleData {
    /// Takes the carrying speed of the run.
    explicit PeopleData(const ROBBER_DATA& data);

    void SetOutSide(bool outside) { m_outside = outside; }
    float GetTransportSpeed() const { return m_transportSpeed; }

    const ROBBER_DATA* m_DATA;
    bool m_outside = false; ///< Launched and not yet back.
    bool m_feverPeople = false;
    float m_transportSpeed;
};

} // namespace game
