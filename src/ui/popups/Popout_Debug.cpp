/*
 * Edits the debug settings held by GameSaver, adds gold, switches the language and jumps to a
 * level. Controls are wired once on creation and filled from the settings as the popup starts to
 * show. The seconds buttons change their setting at once, while switches and speed fields are
 * written back in OnClicked_ClosePopout, which then updates the running level. Switches and Speeds
 * pair each control with its setting, so that filling and writing back go through the same list.
 */
#include "ui/popups/Popout_Debug.h"

#include "data/Lookups.h"
#include "engine/core/Application.h"
#include "framework/helpers/DoubleTool.h"
#include "gameplay/car/CarController.h"
#include "gameplay/level/GameController.h"
#include "player/GameSaver.h"
#include "ui/level/UIGameFinish.h"
#include "ui/text/VormiTextLocalization.h"

namespace game {
namespace {

ObjDebugData& DebugData() {
    return GameSaver::Instance().Recoder.m_debugData;
}

/// None while no level is running.
Ref<GameController> RunningLevel() {
    const Ref<GameController> hub = GameController::Instance();
    // A controller may exist before its level is initialised, and then counts as none.
    return hub && hub->m_init ? hub : nullptr;
}

/// Nothing unless the field holds a number from 0 to the largest `Number`.
template <class Number>
std::optional<Number> AmountIn(const InputField& field) {
    try {
        const double amount = DoubleTool::StringToDouble(field.Text());
        // NaN fails the comparison and infinity exceeds the maximum, so neither passes. The check
        // also keeps the cast in range: 1e39 is a valid double but too large for a float.
        if (amount >= 0 && amount <= std::numeric_limits<Number>::max())
            return static_cast<Number>(amount);
        return std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

} // namespace

void Popout_Debug::CreationStep() {
    PopoutBase::CreationStep();
    WhenClicked(m_addGold, this, &Popout_Debug::AddGold);
    WireSeconds(m_bossCDReduce1s, m_bossCDAdd1s, m_bossCD, &ObjDebugData::m_bossCarryCD);
    WireSeconds(m_feverDurationReduce1s, m_feverDurationAdd1s, m_feverDuration, &ObjDebugData::m_feverDuration);
    m_simpleCN->OnValueChanged().Add([](bool) { VormiTextLocalization::SetLanguage(LANGUAGE::SIMPLIFIED_CHINESE); });
    m_en->OnValueChanged().Add([](bool) { VormiTextLocalization::SetLanguage(LANGUAGE::ENGLISH); });
    WireLevelList();
}

void Popout_Debug::WireSeconds(Ref<Button> less, Ref<Button> more, Ref<Label> label, float ObjDebugData::*seconds) {
    const auto change = [label, seconds](float step) {
        // Stops at zero: from 0.5, a step of -1 gives 0 and not -0.5.
        DebugData().*seconds = std::max(0.f, DebugData().*seconds + step);
        VE3Zuduze::SetText(label, DebugData().*seconds);
    };
    WhenClicked(less, this, [change] { change(-1); });
    WhenClicked(more, this, [change] { change(1); });
}

void Popout_Debug::WireLevelList() {
    const Ref<GameController> hub = RunningLevel();
    std::vector<std::string> names;
    int running = 0;
    for (const LEVEL_DATA& level : DICT_LEVEL::Para()) {
        // Rows are compared by address. The names gathered so far give the row's index, so the
        // third row yields 2; with no level running the first option stays selected.
        if (hub && hub->m_levelData->m_DATA == &level)
            running = static_cast<int>(names.size());
        names.push_back(level.NAME);
    }
    m_selectLevel->SetOptions(std::move(names));
    m_selectLevel->SetValue(running);
    // The running level is chosen already, and may be started again.
    m_selectLevel->OnChosen().Add(this, &Popout_Debug::JumpToLevel);
}

// The pointers lead into the settings themselves, so writing through one changes the setting
// without a further step.
std::array<std::pair<Ref<Toggle>, bool*>, 6> Popout_Debug::Switches() const {
    ObjDebugData& data = DebugData();
    return {{{m_openDebugFunc, &data.m_openDebugFunc},
             {m_bossFunction, &data.m_openBoss},
             {m_useFeverFunc, &data.m_openFever},
             {m_feverFirstItem, &data.m_feverFirstItem},
             {m_openTransportSpeed, &data.m_openDebugTransportSpeed},
             {m_carSpeedToggle, &data.m_openDebugCarSpeed}}};
}

std::array<std::pair<Ref<InputField>, float*>, 3> Popout_Debug::Speeds() const {
    ObjDebugData& data = DebugData();
    return {{{m_transportSpeed, &data.m_robberTransportSpeed},
             {m_carSpeed_fullPeople, &data.m_carSpeed_fullPeople},
             {m_carSpeed_noFullPeople, &data.m_carSpeed_noFullPeople}}};
}

void Popout_Debug::OnStartShowPopout(const IEvent&) {
    for (const auto& [toggle, value] : Switches())
        toggle->SetIsOn(*value);
    for (const auto& [field, value] : Speeds())
        field->SetText(ToText(*value));
    m_goldInputField->SetText("100000000");
    VE3Zuduze::SetText(m_bossCD, DebugData().m_bossCarryCD);
    VE3Zuduze::SetText(m_feverDuration, DebugData().m_feverDuration);
    // Not a stored setting: it starts off at each opening and counts only when the popup is closed
    // during a level.
    m_100PercentCollection->SetIsOn(false);
    if (VormiTextLocalization::Language() == LANGUAGE::ENGLISH)
        m_en->SetIsOn(true);
    else if (VormiTextLocalization::Language() == LANGUAGE::SIMPLIFIED_CHINESE)
        m_simpleCN->SetIsOn(true);
}

void Popout_Debug::OnClicked_ClosePopout() {
    Hide();
    for (const auto& [toggle, value] : Switches())
        *value = toggle->IsOn();
    // Text that is not a number in range leaves the setting as it was.
    for (const auto& [field, value] : Speeds())
        *value = AmountIn<float>(*field).value_or(*value);
    ApplyToLevel();
}

void Popout_Debug::ApplyToLevel() {
    const Ref<GameController> hub = RunningLevel();
    if (!hub)
        return;
    hub->m_carController->SetDebugData();
    // An unticked toggle changes nothing, so it does not take back a true set earlier.
    if (m_100PercentCollection->IsOn())
        hub->m_mustUpgrade = true;
    hub->m_uiGameStart->RefreshGoldBtn();
}

void Popout_Debug::AddGold() {
    ObjBag& bag = GameSaver::Instance().Recoder.m_bag;
    const std::optional<double> gold = AmountIn<double>(*m_goldInputField);
    // Two finite amounts can still overflow: 1e308 and 1e308 add up to infinity, and such a gift
    // is refused.
    if (gold && std::isfinite(bag.GetItemCount(EItemId::Gold) + *gold))
        bag.AddItem(EItemId::Gold, *gold);
}

void Popout_Debug::JumpToLevel(int option) {
    const std::string& name = m_selectLevel->Options()[option];
    for (const LEVEL_DATA& row : DICT_LEVEL::Para()) {
        ObjLevel* level = GameSaver::Instance().Recoder.m_levelMgr.GetLevelData(row.ID);
        // A row without level data is passed over, so among rows of one name the first that has
        // data is started.
        if (level && row.NAME == name) {
            VE3Zuduze::ReStartLevel(*level);
            // Hides directly, so the switches and speed fields are not written back as they are on
            // a close.
            return Hide();
        }
    }
}

void DeveloperOnly::CreationStep() {
    // The object is active for a developer and switched off for everyone else.
    Owner().SetActive(Application::IsDeveloper());
}

} // namespace game
