#include "engine/Render.hpp"

#include <algorithm>

#include "engine/Transform.hpp"

namespace dunmere::engine {
namespace {
std::vector<DrawSource*>& Sources() {
    static std::vector<DrawSource*> sources;
    return sources;
}
}  // namespace

void Renderer::AddSource(DrawSource* s) {
    auto& v = Sources();
    if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}

void Renderer::RemoveSource(DrawSource* s) { std::erase(Sources(), s); }

void Renderer::BuildFrame(DrawList& out) {
    out.Clear();
    // A copy, as a source may leave while another collects; kept from frame to frame so that it allocates
    // nothing once warmed up. Each order is asked once, so the sort compares plain numbers.
    struct Entry {
        int order;
        DrawSource* source;
    };
    static std::vector<DrawSource*> sources;
    static std::vector<Entry> sorted;
    sources = Sources();
    for (DrawSource* s : sources) s->Prepare();
    // A source may have left while another prepared.
    sorted.clear();
    for (DrawSource* s : Sources())
        if (std::find(sources.begin(), sources.end(), s) != sources.end()) sorted.push_back({s->drawOrder(), s});
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    const Transform::FrozenPoses frozen;
    for (const Entry& e : sorted) e.source->Collect(out);
}

}  // namespace dunmere::engine
