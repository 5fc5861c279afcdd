/*
 * Expands templates into plain object trees and bakes the results as templates and scenes. Expand
 * starts from an empty map or, through Nest, from a copy of the named template with its parameters
 * filled in and itself expanded; Override then lays the object's own fields, overrides and
 * children over that. The two call each other until no reference is left. The library is filled
 * first and only read during expansion, so generated templates must be added before the bake
 * functions run.
 */
#include "bake/Templates.h"

#include <fmt/core.h>

#include <deque>

namespace bake {
namespace {

constexpr int kMaxNesting = 16;
constexpr std::string_view kBundledFolder = "bundled/";

std::string LastPart(const std::string& path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

// An initial capital tells a component from an ordinary field such as `name`.
bool IsComponent(const std::string& key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

/// Replaces "${name}" inside a text.
std::string Interpolated(const Value& source, const Value& parameters) {
    std::string text = source.AsText();
    for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
        const size_t close = text.find('}', open);
        const Value* given = parameters.Find(text.substr(open + 2, close - open - 2));
        // An unclosed brace is noticed only here; until then the lookup merely uses the rest of
        // the text as a name.
        if (close == std::string::npos || !given)
            source.Fail(fmt::format("unknown parameter in \"{}\"", source.AsText()));
        text.replace(open, close + 1 - open, given->AsText());
        // The search resumes behind the inserted text, so a "${" inside an argument is not
        // expanded again.
        open += given->AsText().size();
    }
    return text;
}

void Substitute(Value& value, const Value& parameters) {
    if (value.IsList()) {
        for (Value& item : value.Items())
            Substitute(item, parameters);
    } else if (value.IsMap()) {
        for (Value::Entry& entry : value.Entries())
            Substitute(entry.value, parameters);
    } else if (value.IsText()) {
        const std::string text = value.AsText();
        // A text that is just "$count" takes over the argument with its type, so a number stays a
        // number, while "${count}" yields text. An unknown "$name" is left as it stands.
        if (const Value* whole = text.starts_with('$') ? parameters.Find(text.substr(1)) : nullptr)
            value = *whole;
        else if (text.find("${") != std::string::npos)
            value = Value(Interpolated(value, parameters)).SetPlace(value.Place());
    }
}

/// Maps are merged key by key; anything else is replaced.
void Merge(Value& target, Value changes) {
    // An empty entry leaves an existing map alone, so naming a component without fields does not
    // wipe the template's settings.
    if (changes.IsNull() && target.IsMap())
        return;
    if (!target.IsMap() || !changes.IsMap()) {
        target = std::move(changes);
        return;
    }
    for (auto& [key, value] : changes.Entries())
        Merge(target.Has(key) ? *target.Find(key) : target.Set(key, {}), std::move(value));
}

/// The shallowest object called `name` below `root`.
Value* FindBelow(Value& root, std::string_view name) {
    // The queue makes the search go level by level, and `root` itself is never a match. It holds
    // pointers into the tree, which must not change meanwhile.
    for (std::deque<Value*> queue{&root}; !queue.empty(); queue.pop_front()) {
        Value* children = queue.front()->Find("children");
        if (!children)
            continue;
        for (Value& child : children->Items()) {
            if (child.Has("name") && child["name"].AsText() == name)
                return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

Value& FindOverridden(Value& root, const Value::Entry& change) {
    Value* object = &root;
    // Each part is sought at any depth below the previous find, so "Panel/Label" also matches a
    // Label several levels beneath the Panel.
    for (const auto part : std::views::split(change.key, '/')) {
        object = FindBelow(*object, std::string_view(part.begin(), part.end()));
        if (!object)
            change.value.Fail(fmt::format("the template has no object \"{}\"", change.key));
    }
    return *object;
}

bool NeedsArguments(const Value& source) {
    return std::ranges::any_of(source["params"].Entries(), [](const auto& entry) { return entry.value.IsNull(); });
}

} // namespace

TemplateLibrary::TemplateLibrary(const Bakery& bakery) {
    for (const ContentFile& file : bakery.List("templates", ".yaml"))
        Add(file.name, file.ReadYaml());
}

void TemplateLibrary::Add(const std::string& name, Value object) {
    if (Has(name))
        object.Fail("there is already a template \"" + name + '"');
    m_sources[name] = std::move(object);
}

Value TemplateLibrary::Expand(Value object) const {
    return Expand(std::move(object), 0);
}

Value TemplateLibrary::Expand(Value object, int depth) const {
    // `template` and `with` are taken out here, or Override would merge them into the result as
    // ordinary fields.
    const Value name = object.Take("template");
    Value expanded = name.IsNull() ? Value::Map() : Nest(name, object.Take("with"), depth);
    expanded.SetPlace(object.Place());
    Override(expanded, std::move(object), depth);
    return expanded;
}

Value TemplateLibrary::Nest(const Value& name, const Value& arguments, int depth) const {
    const auto source = m_sources.find(name.AsText());
    if (source == m_sources.end())
        name.Fail("unknown template \"" + name.AsText() + '"');
    // The depth grows with each template entered, not with each level of children, so deep plain
    // hierarchies are unaffected. Templates that contain each other in a circle end here too.
    if (depth >= kMaxNesting)
        name.Fail("the template \"" + name.AsText() + "\" contains itself");

    // Works on a copy, so the library's source keeps its parameters and placeholders for the next
    // use.
    Value object = source->second;
    Value parameters = object.Take("params");
    for (const auto& [key, value] : arguments.Entries()) {
        if (!parameters.Has(key))
            value.Fail(fmt::format("the template \"{}\" has no parameter \"{}\"", source->first, key));
        parameters.Set(key, value);
    }
    for (const auto& [key, value] : parameters.Entries()) {
        // A null default marks a required parameter, yet an argument that is explicitly null
        // counts as given.
        if (value.IsNull() && !arguments.Has(key))
            name.Fail(fmt::format("the template \"{}\" needs the parameter \"{}\"", source->first, key));
    }
    // Substitution precedes expansion, so a parameter can supply the name of an inner template or
    // be handed on through its `with`.
    Substitute(object, parameters);
    if (!object.Has("name"))
        object.Set("name", LastPart(source->first));
    return Expand(std::move(object), depth + 1);
}

void TemplateLibrary::Override(Value& object, Value changes, int depth) const {
    // Overrides are applied before this object's own children are appended, so their paths are
    // looked up among what the template brought along.
    Value inner = changes.Take("overrides");
    for (Value::Entry& change : inner.Entries())
        Override(FindOverridden(object, change), std::move(change.value), depth);

    // Children are taken out before the merge, which would replace the template's list; below they
    // are expanded and appended to it.
    Value children = changes.Take("children");
    for (auto& [key, value] : changes.Entries()) {
        if (IsComponent(key) && value == Value("remove")) {
            if (!object.Has(key))
                value.Fail("there is no " + key + " to remove");
            object.Take(key);
        } else {
            Merge(object.Has(key) ? *object.Find(key) : object.Set(key, {}), std::move(value));
        }
    }
    for (Value& child : children.Items()) {
        // Looked up inside the loop so that an object without children gets no empty list.
        Value& siblings = object.Has("children") ? *object.Find("children") : object.Set("children", Value::List());
        siblings.Append(Expand(std::move(child), depth));
    }
}

void AddScene(Bakery& bakery, const std::string& name, const Value& objects) {
    const TemplateLibrary& library = bakery.Shared<TemplateLibrary>();
    Value scene = Value::Map().SetPlace(objects.Place());
    Value& expanded = scene.Set("objects", Value::List());
    for (const Value& object : objects.Items())
        expanded.Append(library.Expand(object));
    bakery.AddAsset("scenes/" + name + ".scene", AssetFile::kScene, std::move(scene));
}

void BakeTemplates(Bakery& bakery) {
    const TemplateLibrary& library = bakery.Shared<TemplateLibrary>();
    for (const auto& [name, source] : library.Sources()) {
        bakery.Attempt([&] {
            // Without arguments such a template cannot be expanded on its own.
            if (NeedsArguments(source))
                return;
            // Going through a reference to the template by name gives it the same treatment as a
            // nested one, including the default for its object's name.
            Value object = library.Expand(Value::Map({{"template", name}}).SetPlace(source.Place()));
            if (name.starts_with(kBundledFolder))
                bakery.AddBundledAsset("Assets/AssetBundle/" + name.substr(kBundledFolder.size()) + ".prefab",
                                       AssetFile::kTemplate, std::move(object));
            else
                bakery.AddAsset("templates/" + name, AssetFile::kTemplate, std::move(object));
        });
    }
}

void BakeScenes(Bakery& bakery) {
    const std::vector<ContentFile> files = bakery.List("scenes", ".yaml");
    bakery.InParallel(files.size(), [&](size_t i) {
        const Value scene = files[i].ReadYaml();
        scene.AllowKeys({"objects"});
        // Folders below `scenes` do not become part of the scene's name.
        AddScene(bakery, LastPart(files[i].name), scene["objects"]);
    });
}

} // namespace bake
