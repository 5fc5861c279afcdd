/*
 * Pairs controls with the addresses of the values they edit, so that one loop over Switches() or
 * Speeds() can serve all the pairs in it. WireSeconds takes a pointer to a member, so the same
 * code can drive a row of less, more and label for any float of ObjDebugData.
 */
#pragma once

#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "ui/popups/PopoutBase.h"

namespace game {

// Declaring the class is enough, because the header only names a pointer to one of its members.
class ObjDebugData;

/// The developer's panel. Its buttons act at once; its switches and speeds when it is closed.
class Popout_Debug final : public PopoutBase {
public:
    void CreationStep() override;

private:
    void OnStartShowPopout(const IEvent& evt) override;
    void OnClicked_ClosePopout() override;

    /// Each control with the value that it edits.
    std::array<std::pair<Ref<Toggle>, bool*>, 6> Switches() const;
    // The length is part of the type. Too many initializers do not compile, but too few leave
    // pairs whose float pointer is null.
    std::array<std::pair<Ref<InputField>, float*>, 3> Speeds() const;

    // `seconds` names a field, not an address: it needs an ObjDebugData object before it can be
    // read or written.
    void WireSeconds(Ref<Button> less, Ref<Button> more, Ref<Label> label, float ObjDebugData::*seconds);
    void WireLevelList();
    void AddGold();
    void JumpToLevel(int option);
    void ApplyToLevel();

    Ref<Toggle> m_openDebugFunc;
    Ref<InputField> m_goldInputField;
    Ref<Button> m_addGold;
    Ref<Toggle> m_bossFunction;
    Ref<Button> m_bossCDReduce1s;
    Ref<Button> m_bossCDAdd1s;
    Ref<Label> m_bossCD;
    Ref<Toggle> m_useFeverFunc;
    Ref<Button> m_feverDurationReduce1s;
    Ref<Button> m_feverDurationAdd1s;
    Ref<Label> m_feverDuration;
    Ref<Toggle> m_feverFirstItem;
    Ref<Toggle> m_openTransportSpeed;
    Ref<InputField> m_transportSpeed;
    Ref<Toggle> m_carSpeedToggle;
    Ref<InputField> m_carSpeed_fullPeople;
    Ref<InputField> m_carSpeed_noFullPeople;
    Ref<Toggle> m_100PercentCollection;
    Ref<Toggle> m_simpleCN;
    Ref<Toggle> m_en;
    Ref<Dropdown> m_selectLevel;

    AUTHORED_FIELDS(Popout_Debug, PopoutBase, m_openDebugFunc, m_goldInputField, m_addGold, m_bossFunction,
                    m_bossCDReduce1s, m_bossCDAdd1s, m_bossCD, m_useFeverFunc, m_feverDurationReduce1s,
                    m_feverDurationAdd1s, m_feverDuration, m_feverFirstItem, m_openTransportSpeed, m_transportSpeed,
                    m_carSpeedToggle, m_carSpeed_fullPeople, m_carSpeed_noFullPeople, m_100PercentCollection,
                    m_simpleCN, m_en, m_selectLevel)
};

/// Hides its object unless the game was started for a developer.
class DeveloperOnly final : public Component {
public:
    void CreationStep() override;
};

} // namespace game
