#pragma once

#include "framework/events/EventManager.h"
#include "player/GameSaver.h"
#include "support/EngineTest.h"

namespace game {

/// The event bus and an empty data folder. No frame runs, so nothing loads the save before the test does.
class PlayerTest : public support::EngineTest {
protected:
    PlayerTest();
    ~PlayerTest() override;

    static ObjPlayer& Player() { return GameSaver::Instance().Recoder; }
    static ObjBag& Bag() { return Player().m_bag; }

    std::vector<std::pair<int, double>> m_announcedCounts;
    std::vector<std::string> m_tips;

private:
    bool OnItemCount(const IEvent& event);
    bool OnTip(const IEvent& event);
};

} // namespace game
