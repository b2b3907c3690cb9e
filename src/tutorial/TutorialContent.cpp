/*
 * Turns the tutorial document into live Tutorial components, one child object for each accepted
 * entry. Control runs downwards: the scene overload opens the file and works out the board size,
 * the other overload walks the entries, and a fresh TutorialReader takes each entry from steps to
 * pieces to cells, finders, events and click actions. A refusal deep in that chain does not unwind
 * it; reading carries on with placeholder values, and the reader's flag is tested once at the end.
 * Objects are created only after that test, so a refused tutorial leaves nothing behind in the
 * scene.
 */
#include "tutorial/TutorialContent.hpp"

#include <spdlog/spdlog.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/DefaultGridData.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "frame/data/TutorialPlayerData.hpp"
#include "platform/Platform.hpp"
#include "tutorial/BoardStepData.hpp"
#include "tutorial/BoardTutorialSteps.hpp"
#include "tutorial/TownStepData.hpp"
#include "tutorial/Tutorial.hpp"
#include "tutorial/UITutorialObject.hpp"
#include "tutorial/UiStepData.hpp"

namespace dunmere::tutorial {

namespace {
using data::ContentValue;

// The item kinds tutorials look for, by name.
const std::array<std::pair<std::string_view, board::ItemType>, 22> ITEM_TYPES{{
    {"SimpleItem", board::ItemType::SimpleItem},         {"MaterialItem", board::ItemType::MaterialItem},
    {"DynamicChestItem", board::ItemType::DynamicChestItem}, {"Wrapped", board::ItemType::Wrapped},
    {"Collectible", board::ItemType::Collectible},       {"Bubble", board::ItemType::Bubble},
    {"BreakableSource", board::ItemType::BreakableSource}, {"BoxItem", board::ItemType::BoxItem},
    {"BuildingHeroChest", board::ItemType::BuildingHeroChest}, {"MaterialChest", board::ItemType::MaterialChest},
    {"SimpleSource", board::ItemType::SimpleSource},     {"AutomaticSource", board::ItemType::AutomaticSource},
    {"ServableItem", board::ItemType::ServableItem},     {"StaticChestItem", board::ItemType::StaticChestItem},
    {"TimerSkipBooster", board::ItemType::TimerSkipBooster}, {"TapPlusBooster", board::ItemType::TapPlusBooster},
    {"HeroChestItem", board::ItemType::HeroChestItem},   {"FixBreakableSource", board::ItemType::FixBreakableSource},
    {"Balloon", board::ItemType::Balloon},               {"RewardSelection", board::ItemType::RewardSelection},
    {"ItemChestItem", board::ItemType::ItemChestItem},   {"None", board::ItemType::None},
}};

// Reads one tutorial; the first refusal names the value, the tutorial and the reason, and fails it.
class TutorialReader {
public:
    // The tutorial string serves messages only. Rows and columns are the exclusive upper limits
    // that Cell checks against.
    TutorialReader(std::string tutorial, int rows, int columns) : tutorial_(std::move(tutorial)), rows_(rows), columns_(columns) {}

    bool Ok() const { return ok_; }

    // Nothing sets ok_ back to true, so one refusal at any depth drops the whole tutorial even
    // though callers keep reading. Later refusals are silent, which lets a caller add its own
    // general complaint after a more exact one without logging twice.
    bool Refuse(const ContentValue& at, const std::string& why) {
        if (ok_) at.Error(why + " in tutorial " + tutorial_ + "; the tutorial is left out");
        ok_ = false;
        return false;
    }

    // The result starts out empty, so a key that yields nothing comes back as an empty string. For
    // a kind, that matches no branch and ends in the refusal for unknown kinds.
    std::string Text(const ContentValue& value, std::string_view key) {
        std::string out;
        value.ReadMember(key, out);
        return out;
    }

    // An absent value gives the fallback without a refusal here. A failed read returns the
    // fallback as a whole rather than xy, so a half-filled pair is never used.
    engine::Vec2 Vector(const ContentValue& value, std::string_view key, engine::Vec2 fallback) {
        const ContentValue v = value[key];
        if (!v.Exists()) return fallback;
        std::array<float, 2> xy{fallback.x, fallback.y};
        if (!v.Read(xy)) return fallback;
        return {xy[0], xy[1]};
    }

    // An empty result has two meanings: the key is absent, which is no error here and is left to
    // the caller to judge, or the value was bad and has already been refused. On a 9 x 7 board [8,
    // 6] is the last cell accepted, while [9, 0] and [0, 7] are refused.
    std::optional<board::CellId> Cell(const ContentValue& value, std::string_view key) {
        const ContentValue v = value[key];
        if (!v.Exists()) return std::nullopt;
        std::array<int, 2> rc{-1, -1};
        if (!v.Read(rc) || rc[0] < 0 || rc[0] >= rows_ || rc[1] < 0 || rc[1] >= columns_) {
            Refuse(v, "a cell outside the board of " + std::to_string(rows_) + " x " + std::to_string(columns_));
            return std::nullopt;
        }
        return board::CellId{rc[0], rc[1]};
    }

    // An absent key gives None without a refusal, the same result as writing "None" in the
    // content. Only a name missing from ITEM_TYPES is refused, so callers cannot tell the first
    // two cases apart.
    board::ItemType ItemType(const ContentValue& value, std::string_view key) {
        const ContentValue v = value[key];
        if (!v.Exists()) return board::ItemType::None;
        const std::string name = Text(value, key);
        for (const auto& [known, type] : ITEM_TYPES)
            if (name == known) return type;
        Refuse(v, "an unknown item kind \"" + name + "\"");
        return board::ItemType::None;
    }

    // Accepts two forms of target: an object with "name", which wins if both are present, or one
    // with "finder" and optional ids. Every null result comes with a refusal, so an accepted
    // tutorial holds no null finder from here.
    std::unique_ptr<BaseFindTutorialUI> Finder(const ContentValue& piece, std::string_view key) {
        const ContentValue v = piece[key];
        if (!v.IsObject()) {
            // When the target is absent there is no value to point at, so the message is attached
            // to the piece around it.
            Refuse(v.Exists() ? v : piece, "no target (a \"name\" or a \"finder\")");
            return nullptr;
        }
        if (const ContentValue name = v["name"]; name.Exists()) {
            const std::string text = Text(v, "name");
            // Checked while loading because a FindByName finder with an unmatched name simply
            // returns no target at run time, and the step would have nothing to point at.
            if (!IsTutorialTargetName(text)) {
                Refuse(name, "an interface target \"" + text + "\" that the game does not register");
                return nullptr;
            }
            return MakeFinder("FindByName", 0, 0, text);
        }
        const std::string kind = Text(v, "finder");
        int areaId = 0, buildingId = 0;
        v.ReadMember("areaId", areaId);
        v.ReadMember("buildingId", buildingId);
        auto finder = MakeFinder(kind, areaId, buildingId);
        // MakeFinder does know FindByName, but this call passes no widget name, so the finder
        // could not look for a particular one. That kind is therefore reachable only through the
        // "name" form above.
        if (!finder || kind == "FindByName") {
            Refuse(v, "an unknown finder \"" + kind + "\"");
            return nullptr;
        }
        return finder;
    }

    // Null without a refusal means that no event was asked for; null for an unknown name comes
    // with one. In an accepted tutorial a null event can thus be read as "none".
    BoundEvent Event(const ContentValue& value, std::string_view key) {
        const ContentValue v = value[key];
        if (!v.Exists()) return nullptr;
        const std::string name = Text(value, key);
        BoundEvent event = FindBoundEvent(name);
        if (!event) Refuse(v, "an unknown bound event \"" + name + "\"");
        return event;
    }

    // With no "clickAction" in the piece, required decides between a NoClickAction object and
    // null. Pieces that pass true can count on having an action once their tutorial is accepted.
    std::unique_ptr<BaseClickAction> ClickAction(const ContentValue& piece, BaseTutorialStep& step, bool required) {
        const ContentValue v = piece["clickAction"];
        if (!v.Exists()) return required ? MakeClickAction("NoClickAction") : nullptr;
        const std::string kind = Text(v, "kind");
        auto action = MakeClickAction(kind);
        if (!action) {
            Refuse(v, "an unknown click action \"" + kind + "\"");
            return nullptr;
        }
        // Some kinds work on the tap step itself, so the concrete type of the step is tested here.
        // This is why the step object must exist before its pieces are read.
        if (ClickActionNeedsTapStep(kind) && !dynamic_cast<TapTutorialStep*>(&step)) {
            Refuse(v, "a click action \"" + kind + "\" outside a tap step");
            return nullptr;
        }
        action->step = &step;
        v.ReadMember("freeEnergy", action->freeEnergy);
        v.ReadMember("areaId", action->areaId);
        v.ReadMember("buildingId", action->buildingId);
        action->clickEvent = Event(v, "clickEvent");
        return action;
    }

    // Settles where a board piece gets its cell: from its step, through one of the three flags, or
    // from its own "tapCell".
    StepCellChoice CellChoice(const ContentValue& piece, const BaseTutorialStep& step) {
        StepCellChoice choice;
        piece.ReadMember("isTap", choice.isTap);
        piece.ReadMember("isStorage", choice.isStorage);
        // A second key for the same flag as "isStorage". It is read later, so its value wins when
        // a piece gives both.
        piece.ReadMember("isMoveToStorageStep", choice.isStorage);
        piece.ReadMember("isMerge", choice.isMerge);
        if (auto cell = Cell(piece, "tapCell")) {
            choice.cellId = *cell;
            choice.useOwnCell = true;
        }
        // A flag counts only on the matching step class, while an own cell is enough on any step.
        // For example, "isMerge" on a tap step is refused, but the same piece with "tapCell" [2,
        // 3] passes on a 9 x 7 board because useOwnCell is set.
        const bool suits = (choice.isTap && dynamic_cast<const TapTutorialStep*>(&step)) ||
                           (choice.isStorage && dynamic_cast<const MoveItemToStorageTutorialStep*>(&step)) ||
                           (choice.isMerge && dynamic_cast<const MergeTutorialStep*>(&step)) || choice.useOwnCell;
        if (!suits) Refuse(piece, "a board piece without a cell (its step supplies none and it names no \"tapCell\")");
        return choice;
    }

    // Both ids must be positive unless the target is the buy-land one, for which they are read but
    // not checked. An area of 3 with a building of 0 is refused.
    TownTarget Town(const ContentValue& piece) {
        TownTarget target;
        piece.ReadMember("isBuyLand", target.isBuyLand);
        piece.ReadMember("areaId", target.areaId);
        piece.ReadMember("buildingId", target.buildingId);
        if (!target.isBuyLand && (target.areaId <= 0 || target.buildingId <= 0))
            Refuse(piece, "a town target without its \"areaId\" and \"buildingId\"");
        return target;
    }

    // Each branch fills a concrete type and then moves it into the base pointer. Null comes back
    // only for an unknown kind; after any other refusal the piece is still returned, and goes away
    // with the tutorial. A new kind needs a branch here and must set every field that the content
    // may give.
    std::unique_ptr<TutorialStepData> Piece(const ContentValue& piece, BaseTutorialStep& step) {
        const std::string kind = Text(piece, "kind");
        std::unique_ptr<TutorialStepData> made;
        if (kind == "BoardHighlighterStepData") {
            auto p = std::make_unique<BoardHighlighterStepData>();
            piece.ReadMember("blackBGReset", p->blackBGReset);
            p->cell = CellChoice(piece, step);
            piece.ReadMember("requiredMask", p->requiredMask);
            piece.ReadMember("maskSetWait", p->maskSetWait);
            p->offset = Vector(piece, "offset", {});
            p->highlighterScale = Vector(piece, "highlighterScale", {1, 1});
            p->clickAction = ClickAction(piece, step, true);
            made = std::move(p);
        } else if (kind == "ChangeCellLayerStepData") {
            auto p = std::make_unique<ChangeCellLayerStepData>();
            p->cell = CellChoice(piece, step);
            piece.ReadMember("isDropCell", p->isDropCell);
            piece.ReadMember("isStorageCell", p->isStorageCell);
            made = std::move(p);
        } else if (kind == "UIHighlighterStepData") {
            auto p = std::make_unique<UIHighlighterStepData>();
            p->target.findTutorialUI = Finder(piece, "target");
            piece.ReadMember("requiredMask", p->requiredMask);
            piece.ReadMember("maskSetWait", p->maskSetWait);
            p->offset = Vector(piece, "offset", {});
            p->highlighterScale = Vector(piece, "highlighterScale", {1, 1});
            p->clickAction = ClickAction(piece, step, true);
            piece.ReadMember("isFakeMask", p->isFakeMask);
            p->fakeMaskScale = Vector(piece, "fakeMaskScale", {1, 1});
            made = std::move(p);
        } else if (kind == "HandTapStepData") {
            auto p = std::make_unique<HandTapStepData>();
            piece.ReadMember("isMeta", p->isMeta);
            // The default position declared by the type is passed as the fallback, so it survives
            // when the content leaves the key out.
            p->directPosition = Vector(piece, "directPosition", p->directPosition);
            piece.ReadMember("isCellTap", p->isCellTap);
            if (p->isCellTap && !dynamic_cast<TapTutorialStep*>(&step)) Refuse(piece, "a hand on the tap cell outside a tap step");
            // The hand has three sources of position: the town, the tap cell or an interface
            // target. Only the last needs a finder, so "target" is neither required nor read when
            // one of the two flags is set; both flags must be read before this line.
            if (!p->isMeta && !p->isCellTap) p->target.findTutorialUI = Finder(piece, "target");
            piece.ReadMember("handSetDelay", p->handSetDelay);
            p->handScale = Vector(piece, "handScale", {1, 1});
            piece.ReadMember("handRotation", p->handRotation);
            p->offset = Vector(piece, "offset", {});
            made = std::move(p);
        } else if (kind == "MetaHandTapStepData") {
            auto p = std::make_unique<MetaHandTapStepData>();
            p->target = Town(piece);
            piece.ReadMember("handSetDelay", p->handSetDelay);
            p->handScale = Vector(piece, "handScale", {1, 1});
            piece.ReadMember("handRotation", p->handRotation);
            p->offset = Vector(piece, "offset", {});
            made = std::move(p);
        } else if (kind == "MetaHighlighterStepData") {
            auto p = std::make_unique<MetaHighlighterStepData>();
            p->target = Town(piece);
            piece.ReadMember("maskSetWait", p->maskSetWait);
            p->maskScale = Vector(piece, "maskScale", {1, 1});
            p->offset = Vector(piece, "offset", {});
            p->clickAction = ClickAction(piece, step, true);
            made = std::move(p);
        } else if (kind == "TutorialDialogueViewStepData") {
            auto p = std::make_unique<TutorialDialogueViewStepData>();
            p->location = Vector(piece, "location", p->location);
            piece.ReadMember("dialogueText", p->dialogueText);
            made = std::move(p);
        } else if (kind == "EnergyPurchaseStepData") {
            auto p = std::make_unique<EnergyPurchaseStepData>();
            piece.ReadMember("freeEnergy", p->freeEnergy);
            made = std::move(p);
        } else if (kind == "ScrollGameOrderViewStepData") {
            auto p = std::make_unique<ScrollGameOrderViewStepData>();
            // Without a "target" the piece uses the finder for the first order ready to serve. A
            // target that is present but wrong still goes through Finder and is refused, not
            // replaced by this default.
            p->target.findTutorialUI = piece["target"].Exists() ? Finder(piece, "target") : MakeFinder("FindTutorialUIOrderReady");
            made = std::move(p);
        } else if (kind == "WaitAndDoStepData") {
            auto p = std::make_unique<WaitAndDoStepData>();
            piece.ReadMember("waitTimeInSeconds", p->waitTimeInSeconds);
            p->boundEvent = Event(piece, "boundEvent");
            made = std::move(p);
        } else {
            Refuse(piece, "an unknown step data kind \"" + kind + "\"");
            return nullptr;
        }
        // A plain back pointer that owns nothing. It stays valid while the step is handed around,
        // because steps live on the heap and only the unique_ptr to them moves.
        made->step = &step;
        return made;
    }

    // Creates the concrete step and its own fields first, then the fields shared by all kinds,
    // then the pieces. Null means an unknown kind, which has already been refused.
    std::unique_ptr<BaseTutorialStep> Step(const ContentValue& value) {
        const std::string kind = Text(value, "kind");
        std::unique_ptr<BaseTutorialStep> step;
        if (kind == "TutorialStep") {
            step = std::make_unique<BaseTutorialStep>();
        } else if (kind == "MergeTutorialStep") {
            auto s = std::make_unique<MergeTutorialStep>();
            value.ReadMember("isReverseMerge", s->isReverseMerge);
            value.ReadMember("isDynamicFindCell", s->isDynamicFindCell);
            value.ReadMember("itemId", s->itemId);
            if (const ContentValue kinds = value["findItem"]; kinds.Exists()) {
                s->findItem.firstItemType = ItemType(kinds, "firstItemType");
                s->findItem.secondItemType = ItemType(kinds, "secondItemType");
            }
            const auto first = Cell(value, "firstCell"), second = Cell(value, "secondCell");
            // Both cells are required. If one was given but lies outside the board, Cell has
            // already logged the exact reason and this refusal adds no second message.
            if (!first || !second) Refuse(value, "a merge step without its \"firstCell\" and \"secondCell\"");
            // The default cell only keeps the reading going; a step that needed it belongs to a
            // refused tutorial.
            s->firstCellId = first.value_or(board::CellId{});
            s->secondCellId = second.value_or(board::CellId{});
            s->handOffset = Vector(value, "handOffset", {});
            step = std::move(s);
        } else if (kind == "MoveItemToStorageTutorialStep") {
            auto s = std::make_unique<MoveItemToStorageTutorialStep>();
            const auto backup = Cell(value, "backupCell");
            if (!backup) Refuse(value, "a storage step without its \"backupCell\"");
            s->backupCellId = backup.value_or(board::CellId{});
            // Keeps the types in content order, including repeats. An absent or empty list adds
            // nothing and is not refused.
            for (const ContentValue& type : value["itemTypes"].Elements()) {
                std::string name;
                type.Read(name);
                bool known = false;
                // Names in the table are unique, so running on after a match cannot add a type
                // twice.
                for (const auto& [n, t] : ITEM_TYPES)
                    if (name == n) s->itemTypes.push_back(t), known = true;
                if (!known) Refuse(type, "an unknown item kind \"" + name + "\"");
            }
            s->handOffset = Vector(value, "handOffset", {});
            step = std::move(s);
        } else if (kind == "TapTutorialStep") {
            auto s = std::make_unique<TapTutorialStep>();
            if (auto cell = Cell(value, "highlightedCell")) s->highlightedCellId = *cell;
            value.ReadMember("isFindCellByItemId", s->isFindCellByItemId);
            value.ReadMember("itemId", s->itemId);
            value.ReadMember("isFindCellByType", s->isFindCellByType);
            s->itemType = ItemType(value, "itemType");
            // At least one of three ways to a cell is needed: a named cell, a search by item id or
            // a search by type. The test asks whether the key exists, not whether it was usable,
            // since Cell has already refused a bad one.
            if (!value["highlightedCell"].Exists() && !s->isFindCellByItemId && !s->isFindCellByType)
                Refuse(value, "a tap step that names no cell and finds none");
            step = std::move(s);
        } else {
            Refuse(value, "an unknown step kind \"" + kind + "\"");
            return nullptr;
        }
        value.ReadMember("stepId", step->stepId);
        value.ReadMember("featureId", step->featureId);
        value.ReadMember("saveData", step->saveData);
        value.ReadMember("markComplete", step->markComplete);
        value.ReadMember("isWaitForViewHide", step->isWaitForViewHide);
        // The delay has a permitted range of 0 to 60, unlike the plain members above.
        value.ReadBounded("startStepDelay", step->startStepDelay, 0.f, 60.f);
        // Pieces come last because CellChoice and ClickAction look at the step they are given. A
        // null piece is skipped here without a message, as Piece has already refused it.
        for (const ContentValue& piece : value["stepDatas"].Elements())
            if (auto made = Piece(piece, *step)) step->stepDatas.push_back(std::move(made));
        return step;
    }

private:
    // The type name from the content, or the path of the entry when it gives no type.
    std::string tutorial_;
    int rows_, columns_;
    bool ok_ = true;
};

// The layout is loaded on the first call only, and the result is kept for the rest of the run.
// That includes the 9 x 7 used when loading fails, so a layout that becomes readable later is not
// picked up.
std::pair<int, int> BoardSize() {
    static const std::pair<int, int> size = [] {
        const auto layout = data::DefaultGridData::Load(data::DEFAULT_GRID_DATA_FILE);
        return layout ? std::pair<int, int>{layout->Row(), layout->Column()} : std::pair<int, int>{9, 7};
    }();
    return size;
}
}  // namespace

std::vector<TutorialType> BuildTutorials(engine::GameObject& parent, const ContentValue& root, std::string_view scene,
                                         int boardRows, int boardColumns) {
    std::vector<TutorialType> built;
    for (const ContentValue& entry : root["tutorials"].Elements()) {
        std::string sceneName, typeName;
        entry.ReadMember("scene", sceneName);
        entry.ReadMember("type", typeName);
        const auto type = platform::EnumFromName<TutorialType>(typeName);
        TutorialReader reader(typeName.empty() ? entry.Path() : typeName, boardRows, boardColumns);
        // The type and scene checks come before the scene filter, so a wrong type is reported
        // whichever scene is being built.
        if (!type || *type == TutorialType::None) {
            reader.Refuse(entry["type"].Exists() ? entry["type"] : entry, "an unknown tutorial type");
            continue;
        }
        if (sceneName != BOARD_TUTORIALS && sceneName != TOWN_TUTORIALS) {
            reader.Refuse(entry, "a scene that is neither \"board\" nor \"town\"");
            continue;
        }
        // Entries of the other scene stop here with their steps unread. Errors inside those steps
        // show up only when that scene is built.
        if (sceneName != scene) continue;
        std::vector<std::unique_ptr<BaseTutorialStep>> steps;
        for (const ContentValue& value : entry["steps"].Elements())
            if (auto step = reader.Step(value)) steps.push_back(std::move(step));
        // Also reached when every step had an unknown kind; the first of those refusals has been
        // logged by then, and this one stays silent.
        if (steps.empty()) reader.Refuse(entry, "no steps");
        if (!reader.Ok()) continue;
        engine::GameObject* object = parent.CreateChild("Tutorial_" + typeName);
        object->SetActive(false);  // set up before it wakes and registers under its type
        auto& tutorial = object->AddComponent<Tutorial>();
        tutorial.tutorialType = *type;
        // The number of runs has a permitted range of 1 to 100.
        entry.ReadBounded("playedCount", tutorial.playedCount, 1, 100);
        // The steps need their owner before the object is activated below, since the tutorial may
        // use them as soon as it wakes.
        for (auto& step : steps) step->tutorial = &tutorial;
        tutorial.tutorialSteps = std::move(steps);
        object->SetActive(true);
        // Holds only tutorials that were really created, in document order, so the caller can tell
        // which types exist.
        built.push_back(*type);
    }
    return built;
}

std::vector<TutorialType> BuildTutorials(engine::Scene& scene, std::string_view which) {
    const auto file = data::ContentReader::Open(TUTORIALS_FILE, "the game runs without tutorials");
    // Returning before the parent is created keeps an empty "Tutorials" object out of the scene
    // when the file cannot be used.
    if (!file.Ok()) return {};
    engine::GameObject* parent = scene.CreateGameObject("Tutorials");
    const auto [rows, columns] = BoardSize();
    return BuildTutorials(*parent, file.Root(), which, rows, columns);
}

}  // namespace dunmere::tutorial
