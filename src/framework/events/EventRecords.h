/*
 * Defines the events that carry typed data instead of the two general parameters. Each record's
 * key is fixed by its constructor or its base's, and a listener to that key gets the data with As.
 * Naming itself and its base in EventRecord lets Keep copy the whole record, and passes on the
 * base's constructors, which the records call under the name EventRecord.
 */
#pragma once

#include "framework/events/EPopoutType.h"
#include "framework/events/GameEvent.h"

#include <optional>
#include <string>

namespace game {

class ObjLevel;

struct UpdateItemCountArgs final : EventRecord<UpdateItemCountArgs, GameEvent> {
    UpdateItemCountArgs(int id, double count)
        : EventRecord(EEventType::UpdateItemCount), m_itemId(id), m_itemCount(count) {}

    int m_itemId;
    double m_itemCount; ///< The new total, not the change.
};

struct StartLevelArgs final : EventRecord<StartLevelArgs, GameEvent> {
    explicit StartLevelArgs(ObjLevel& level) : EventRecord(EEventType::StartLevel), m_levelData(&level) {}

    // Not owned: a kept or queued copy of the event copies only this pointer, so the level must
    // outlive it.
    ObjLevel* m_levelData;
};

struct ReStartLevelArgs final : EventRecord<ReStartLevelArgs, GameEvent> {
    explicit ReStartLevelArgs(ObjLevel& level) : EventRecord(EEventType::ReStartLevel), m_levelData(&level) {}

    ObjLevel* m_levelData;
};

/// The car in use has changed.
struct ChangeUsingCarId final : EventRecord<ChangeUsingCarId, GameEvent> {
    ChangeUsingCarId() : EventRecord(EEventType::ChangeUsingCarId) {}
};

/// The boss in use has changed.
struct ChangeUsingBossId final : EventRecord<ChangeUsingBossId, GameEvent> {
    ChangeUsingBossId() : EventRecord(EEventType::ChangeUsingBossId) {}
};

// One key serves these popups, and m_type tells them apart. Not final, since kinds with data of
// their own derive from it.
struct ShowPopoutArgs : EventRecord<ShowPopoutArgs, GameEvent> {
    explicit ShowPopoutArgs(EPopoutType type) : EventRecord(EEventType::ShowPopout), m_type(type) {}

    EPopoutType m_type;
};

struct ShowTipsArgs final : EventRecord<ShowTipsArgs, ShowPopoutArgs> {
    // Passes only the kind, so the key stays ShowPopout and the event reaches the listeners for
    // popups in general.
    explicit ShowTipsArgs(std::string tips) : EventRecord(EPopoutType::Tips), m_tipsContent(std::move(tips)) {}

    std::string m_tipsContent;
};

struct ShowPopout_GameBalance final : EventRecord<ShowPopout_GameBalance, ShowPopoutArgs> {
    ShowPopout_GameBalance() : EventRecord(EPopoutType::GameBalance) {}
};

/// A popup has finished hiding.
struct HidePopoutArgs final : EventRecord<HidePopoutArgs, GameEvent> {
    // Takes shared ownership, so the showing event is still there after its own dispatch; Keep
    // gives such a pointer.
    explicit HidePopoutArgs(std::shared_ptr<const IEvent> args)
        : EventRecord(EEventType::HidePopout), m_args(std::move(args)) {}

    std::shared_ptr<const IEvent> m_args; ///< The event that showed the popup.
};

/// Opens the notice screen. An absent text keeps its default; an empty one replaces it.
struct ShowNoticeEvent final : EventRecord<ShowNoticeEvent, GameEvent> {
    using OptionalText = std::optional<std::string>;

    ShowNoticeEvent(const OptionalText& title, const OptionalText& content, bool isUpgrade,
                    const OptionalText& upgradeBtnText)
        : EventRecord(EEventType::LoginNotice_Show), m_title(title.value_or("公告")),
          m_content(content.value_or("公告内容")), m_upgradeBtnText(upgradeBtnText.value_or("App Store")),
          m_isUpgrade(isUpgrade) {}

    std::string m_title;
    std::string m_content;
    std::string m_upgradeBtnText;
    bool m_isUpgrade;
};

} // namespace game
