#pragma once

// Turns a described record into a tree of values and back: the one reader and writer of the save records.

#include "data/Members.h"
#include "engine/core/Value.h"

#include <vector>

namespace game::SaveTree {

using engine::Value;

inline Value From(bool value) {
    return value;
}

inline Value From(int value) {
    return value;
}

inline Value From(double value) {
    return value;
}

inline Value From(const std::string& value) {
    return value;
}

/// Rounded to seven digits, so that 0.1f is saved as 0.1.
Value From(float value);

template <DescribedRecord Record>
Value From(const Record& record);

template <class Element>
Value From(const std::vector<Element>& list) {
    Value items = Value::List();
    for (const Element& element : list)
        items.Append(From(element));
    return items;
}

template <DescribedRecord Record>
Value From(const Record& record) {
    Value fields = Value::Map();
    ForEachMember(record, [&](std::string_view key, const auto& member) { fields.Set(key, From(member)); });
    return fields;
}

/// Each throws a `ContentError` for a value of another kind, or a number that does not fit.
void Fill(bool& target, const Value& value);
void Fill(int& target, const Value& value);
void Fill(float& target, const Value& value);
void Fill(double& target, const Value& value);
void Fill(std::string& target, const Value& value);

/// Missing keys, and all of them when the value is null, keep what the record holds. Unknown keys are ignored.
template <DescribedRecord Record>
void Fill(Record& record, const Value& value);

template <class Element>
void Fill(std::vector<Element>& list, const Value& value) {
    list.clear();
    for (const Value& item : value.Items())
        Fill(list.emplace_back(), item);
}

template <DescribedRecord Record>
void Fill(Record& record, const Value& value) {
    if (!value.IsMap() && !value.IsNull())
        value.Fail("expected a record");
    ForEachMember(record, [&](std::string_view key, auto& member) {
        if (const Value* field = value.Find(key))
            Fill(member, *field);
    });
}

} // namespace game::SaveTree
