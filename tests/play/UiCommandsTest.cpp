/*
 * Runs text commands against a small stack of UI templates to show that covered or missing
 * elements cannot be clicked, typed into or listed.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "playtest/Playtest.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

TEST(UiCommands, ActOnlyOnWhatAPlayerCanSeeAndReach) {
    Playtest playtest;
    playtest.Wait(3);
    const Ref<Transform> layer = GameObject::Find("Upper")->GetTransform();
    const auto add = [&](const std::string& name) {
        return Instantiate(Resources::Load<GameObject>("templates/ui/" + name), layer);
    };
    const auto succeeds = [&](std::string_view command) { return playtest.Execute(command)["ok"].AsBool(); };
    // Each template is added to the same layer after the one before, so Input lies above this
    // first shade.
    add("Shade");
    add("Input");

    // Typing has no target until an input field has been clicked.
    EXPECT_FALSE(succeeds("type too early"));
    EXPECT_FALSE(succeeds("click noSuchButton"));
    EXPECT_TRUE(succeeds("click Upper/Input"));
    // The double space must arrive unchanged in the field.
    EXPECT_TRUE(succeeds("type two  words"));
    const Value screen = playtest.Execute("screen");
    EXPECT_EQ(screen["texts"].Items().back(), Value("two  words"));
    EXPECT_EQ(screen["buttons"], Value::List({"Input"}));

    // This shade comes after Input and covers it.
    add("Shade");
    EXPECT_FALSE(succeeds("click Input"));
    EXPECT_EQ(playtest.Execute("screen")["buttons"], Value::List());
}

} // namespace
} // namespace playtest
