#pragma once

#include "framework/events/EEventType.h"

#include <any>
#include <memory>

namespace game {

/// A notification with an integer key and up to two parameters. The raiser owns it.
class IEvent : public std::enable_shared_from_this<IEvent> {
public:
    virtual ~IEvent() = default;

    virtual int GetKey() const = 0;
    /// Empty when there is none. Texts travel as `std::string`.
    virtual const std::any& GetParam1() const = 0;
    virtual const std::any& GetParam2() const = 0;

    /// The parameter, or null when there is none of that type.
    template <class T>
    const T* Param1() const {
        return std::any_cast<T>(&GetParam1());
    }
    template <class T>
    const T* Param2() const {
        return std::any_cast<T>(&GetParam2());
    }

    /// This event as one of the argument records. Throws when it is of another kind.
    template <class TRecord>
    const TRecord& As() const {
        return dynamic_cast<const TRecord&>(*this);
    }

    /// For a listener that needs the event after its dispatch: the event itself when it is already shared, else a copy.
    std::shared_ptr<const IEvent> Keep() const;

protected:
    virtual std::shared_ptr<const IEvent> Copy() const = 0;
};

/// What an event record derives from, naming itself and its base, so that `Keep` copies all of it.
template <class TSelf, class TBase>
class EventRecord : public TBase {
public:
    using TBase::TBase;

protected:
    std::shared_ptr<const IEvent> Copy() const override {
        return std::make_shared<TSelf>(static_cast<const TSelf&>(*this));
    }
};

/// The basic event, and the base of the argument records.
class GameEvent : public EventRecord<GameEvent, IEvent> {
public:
    explicit GameEvent(int key, std::any param1 = {}, std::any param2 = {});
    explicit GameEvent(EEventType key, std::any param1 = {}, std::any param2 = {});

    int GetKey() const override { return m_key; }
    const std::any& GetParam1() const override { return m_param1; }
    const std::any& GetParam2() const override { return m_param2; }

private:
    int m_key;
    std::any m_param1;
    std::any m_param2;
};

/// An event that a game system raises about itself. Its event type is the key of the basic event it extends.
class SysEvent final : public EventRecord<SysEvent, GameEvent> {
public:
    explicit SysEvent(EEventType eventType, std::any param1 = {}, std::any param2 = {})
        : EventRecord(eventType, std::move(param1), std::move(param2)) {}
};

} // namespace game
