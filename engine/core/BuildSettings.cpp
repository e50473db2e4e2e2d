/*
 * Keeps the scenes in one process-wide list whose positions are the build indices. Add appends and
 * the lookups read the same list, so an index holds until Clear.
 */
#include "engine/core/BuildSettings.h"

namespace mm {
namespace {

struct BuildEntry {
    std::string name;
    BuildSettings::Builder builder;
    BuildSettings::Preload preload;
};

// Built on first use, so an Add made during static initialization finds a ready list.
std::vector<BuildEntry>& List() {
    static std::vector<BuildEntry> list;
    return list;
}

}  // namespace

int BuildSettings::Add(std::string name, Builder builder, Preload preload) {
    List().push_back({std::move(name), std::move(builder), std::move(preload)});
    return static_cast<int>(List().size()) - 1;
}

void BuildSettings::Clear() {
    List().clear();
}

int BuildSettings::SceneCount() {
    return static_cast<int>(List().size());
}

int BuildSettings::IndexOf(std::string_view name) {
    for (size_t i = 0; i < List().size(); ++i)
        if (List()[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string BuildSettings::NameOf(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) return {};
    return List()[buildIndex].name;
}

const BuildSettings::Builder* BuildSettings::BuilderOf(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) return nullptr;
    // Points into the list: a later Add may move the entries, and Clear destroys them.
    return &List()[buildIndex].builder;
}

const BuildSettings::Preload* BuildSettings::PreloadOf(int buildIndex) {
    // An empty std::function tests false, so a scene added without a preload gives null.
    if (buildIndex < 0 || buildIndex >= SceneCount() || !List()[buildIndex].preload) return nullptr;
    return &List()[buildIndex].preload;
}

}  // namespace mm
