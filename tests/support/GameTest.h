#pragma once

#include "framework/events/EventManager.h"
#include "framework/root/GameRoot.h"
#include "support/EngineTest.h"

namespace support {

/// The engine of `EngineTest`, with the ways to bring the game up on it. Nothing is started until a test asks, so it
/// can first put a save into the data folder.
class GameTest : public EngineTest {
protected:
    /// The first scene with its systems, the resource layer, the clock, the popups and the player's progress, but in
    /// no game state: no level is started, and the test brings its own objects.
    static void StartSystems();
    /// The game as a player starts it, until the loading screen has gone.
    static void StartGame();
    /// The same, into this level whether or not it is unlocked.
    static void StartLevel(int levelId);

    /// Runs frames until `condition` holds; false when it does not within `seconds`.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Runs frames until no scene is being changed.
    static void FinishSceneChange();
    /// In the order they were loaded.
    static std::vector<std::string> LoadedScenes();
};

/// Keeps the events of some keys that are raised while it lives.
class EventLog {
public:
    explicit EventLog(std::initializer_list<game::EEventType> keys);
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    ~EventLog() { game::DetachListeners(m_map); }

    const std::vector<std::shared_ptr<const game::IEvent>>& Events() const { return m_events; }
    std::vector<game::EEventType> Keys() const;

private:
    bool Keep(const game::IEvent& event);

    game::EventMap m_map;
    std::vector<std::shared_ptr<const game::IEvent>> m_events;
};

} // namespace support
