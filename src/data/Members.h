#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string_view>
#include <type_traits>

namespace game {

/// A struct whose members are listed with `BOOST_DESCRIBE_STRUCT`.
template <class T>
concept DescribedRecord = boost::describe::has_describe_members<std::remove_const_t<T>>::value;

/// Those of its listed bases first.
template <DescribedRecord Record>
using MembersOf = boost::describe::describe_members<std::remove_const_t<Record>,
                                                    boost::describe::mod_public | boost::describe::mod_inherited>;

/// Calls `visit(name, member)` for every listed member of the record, in list order.
template <DescribedRecord Record, class Visitor>
void ForEachMember(Record& record, Visitor&& visit) {
    boost::mp11::mp_for_each<MembersOf<Record>>(
        [&](auto member) { visit(std::string_view(member.name), record.*member.pointer); });
}

} // namespace game
