/*
 * Extends the source world with automatic and breakable sources. The options are completed before
 * the base constructor runs, so the board is built with the extra templates and catalogue in
 * place; the remaining methods place and find items.
 */
#include "SourceKindsWorld.hpp"

#include "board/ItemObject.hpp"
#include "board/sources/SourceKind.hpp"

namespace dunmere::board::sources::testing {

namespace {
// SourceWorld registers the kinds again afterwards, so RegisterSourceKind has to tolerate repeated
// calls.
fakes::BoardWorld::Options WithSourceKinds(fakes::BoardWorld::Options options) {
    // The kinds' asset classes must be known before the catalogues are read.
    RegisterSourceKind();
    options.templates[ItemType::AutomaticSource] = BuildAutomaticSourceObject;
    options.templates[ItemType::BreakableSource] = BuildItemObject<BreakableSourceItem>;
    options.templates[ItemType::FixBreakableSource] = BuildItemObject<BreakableFixSourceItem>;
    // SourceWorld then puts its own catalogue in front of this one, so the caller's catalogues
    // come last.
    options.catalogues.insert(options.catalogues.begin(), SOURCE_KINDS_CATALOGUE);
    return options;
}
}  // namespace

SourceKindsWorld::SourceKindsWorld(Options options) : SourceWorld(WithSourceKinds(std::move(options))) {}

AutomaticSourceItem& SourceKindsWorld::PlaceHive(int row, int column, ItemId id) {
    // Casting to a reference throws std::bad_cast for an item of another kind, whereas the lookups
    // below return null.
    return dynamic_cast<AutomaticSourceItem&>(Place(id, row, column));
}

AutomaticSourceItem* SourceKindsWorld::HiveAt(int row, int column) {
    return dynamic_cast<AutomaticSourceItem*>(At(row, column).baseItem());
}

BreakableSourceBase* SourceKindsWorld::BreakableAt(int row, int column) {
    return dynamic_cast<BreakableSourceBase*>(At(row, column).baseItem());
}

void SourceKindsWorld::FillBoardBut(int row, int column) {
    for (int r = 0; r < grid.row; ++r)
        for (int c = 0; c < grid.column; ++c)
            if (!(r == row && c == column) && At(r, c).IsEmpty()) Place(HAMMER, r, c);
}

}  // namespace dunmere::board::sources::testing
