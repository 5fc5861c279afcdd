/*
 * Builds the layers of a controller from content. Each state's entry holds both the state's own
 * settings and its clip, so the settings are taken out before the clip reads the rest. States
 * refer to each other by index within their layer, and a name that matches none fails at the value
 * that holds it.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

namespace {

using Layer = AnimatorController::Layer;
using State = AnimatorController::State;

std::optional<size_t> ReadStateName(const Layer& layer, const Value& name) {
    if (name.IsNull())
        return {};
    const std::optional<size_t> state = layer.FindState(name.AsText());
    if (!state)
        name.Fail("there is no state " + name.AsText());
    return state;
}

State ReadState(const Value::Entry& entry, const Layer& earlier, float fade) {
    Value data = entry.value.IsNull() ? Value::Map() : entry.value;
    State state;
    const Value trigger = data.Take("trigger");
    state.triggers = trigger.IsText() ? std::vector{trigger.AsText()} : Read<std::vector<std::string>>(trigger);
    state.fade = Read(data.Take("fade"), fade);
    state.stride = Read<float>(data.Take("stride"));
    // The layer holds only the states read so far, so `like` can name an earlier state but not a
    // later one or itself.
    const std::optional<size_t> like = ReadStateName(earlier, data.Take("like"));
    // Removed here so that the clip does not meet them; `ReadLayer` resolves them once all states
    // exist.
    data.Take("next");
    data.Take("standing");
    if (state.stride > 0)
        data.Set("loop", true);

    state.clip = std::make_unique<AnimationClip>();
    state.clip->SetName(entry.key);
    state.clip->Read(data);
    // Runs after the clip's own tracks are read, as only the missing ones are filled in.
    if (like)
        state.clip->FillInFrom(*earlier.states[*like].clip);
    return state;
}

Layer ReadLayer(const Value& data, float fade) {
    Layer layer;
    const std::vector<Value::Entry>& states = data.Require("states").Entries();
    for (const Value::Entry& entry : states)
        layer.states.push_back(ReadState(entry, layer, fade));
    // A second pass lets the first state name the last as its `next`.
    for (size_t i = 0; i < states.size(); ++i) {
        layer.states[i].next = ReadStateName(layer, states[i].value["next"]);
        layer.states[i].standing = ReadStateName(layer, states[i].value["standing"]);
    }
    layer.start = ReadStateName(layer, data["start"]);
    layer.weight = Read(data["weight"], 1.f);
    return layer;
}

} // namespace

std::optional<size_t> Layer::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].clip->Name() == name)
            return i;
    }
    return {};
}

std::optional<size_t> Layer::FindTriggered(std::string_view trigger) const {
    for (size_t i = 0; i < states.size(); ++i) {
        // When several states list the same trigger, the first in content order answers.
        if (std::ranges::count(states[i].triggers, trigger) > 0)
            return i;
    }
    return {};
}

void AnimatorController::Read(const Value& data) {
    data.AllowKeys({"start", "fade", "states", "layers"});
    m_fade = engine::Read<float>(data["fade"]);
    // The top level is itself the first layer, so a controller that has been read has at least
    // one.
    m_layers.push_back(ReadLayer(data, m_fade));
    for (const Value& layer : data["layers"].Items()) {
        layer.AllowKeys({"start", "weight", "states"});
        m_layers.push_back(ReadLayer(layer, m_fade));
    }
}

} // namespace engine
