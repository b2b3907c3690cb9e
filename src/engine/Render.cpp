#include "engine/Render.hpp"

#include <algorithm>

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
    // nothing once warmed up.
    static std::vector<DrawSource*> sources;
    sources = Sources();
    std::stable_sort(sources.begin(), sources.end(), [](DrawSource* a, DrawSource* b) { return a->drawOrder() < b->drawOrder(); });
    for (DrawSource* s : sources) s->Collect(out);
}

}  // namespace dunmere::engine
