#pragma once

#include "bake/Bakery.h"

namespace bake {

/// The templates of content/templates, and those that earlier steps generate: `bakery.Shared<TemplateLibrary>()`.
class TemplateLibrary {
public:
    explicit TemplateLibrary(const Bakery& bakery);

    /// Adds a generated template, which is baked and can be nested like a written one.
    void Add(const std::string& name, Value object);
    bool Has(const std::string& name) const { return m_sources.contains(name); }
    const std::map<std::string, Value>& Sources() const { return m_sources; }

    /// `object` with every `template:` in and below it replaced by what it stands for.
    Value Expand(Value object) const;

private:
    Value Expand(Value object, int depth) const;
    Value Nest(const Value& name, const Value& arguments, int depth) const;
    void Override(Value& object, Value changes, int depth) const;

    std::map<std::string, Value> m_sources;
};

/// Expands a list of objects and adds them as the scene `name`.
void AddScene(Bakery& bakery, const std::string& name, const Value& objects);

/// "ui/Button" becomes the resource "templates/ui/Button", and "bundled/Fx/Dust" the catalogue's asset
/// "Assets/AssetBundle/Fx/Dust.prefab". A template with a parameter that has no default exists only nested.
void BakeTemplates(Bakery& bakery);
void BakeScenes(Bakery& bakery);

} // namespace bake
