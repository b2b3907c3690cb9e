// ItemUtility is the developer panel of test devices: it grants items (plain, in a bubble, wrapped) onto
// the board, currencies, materials and heroes, fills and serves orders, clears the board, sets the game
// speed, runs the autoplay bot and the auto-serve sequence, opens the snapshot popup and the advertising
// network's test suite and a viewer of the game's last log lines, and shows three counters. Nothing in normal play depends on it; it opens through
// its hidden activator (HiddenActivatorUtility) on developer devices only.
//
// Life cycle:
//   Awake (creation, once per launch)   counts the session, listens to energy and gem spends, hides the
//                                       panel's root (a child of its object) and shows the game speed
//   first showing of the main view      the drop-downs are filled from the id table and the catalogue
//   CloseUtility                        hides the root; the bot and the auto-serve sequence stop with it
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>

#include "devtools/BaseAutoAction.hpp"
#include "devtools/CentralItemIdsSO.hpp"
#include "engine/Routine.hpp"
#include "frame/Manager.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class Dropdown;
class InputField;
class Text;
}  // namespace dunmere::engine::ui

namespace dunmere::devtools {

class ItemUtility : public frame::SerializedManager<ItemUtility> {
public:
    static constexpr const char* TOTAL_SESSION_COUNT = "TotalSessionCount";
    static constexpr const char* TOTAL_ENERGY_SPEND = "TotalEnergySpend";
    static constexpr const char* TOTAL_GEMS_SPEND = "TotalGemsSpend";
    // The designers' lists of the panel: currencies and materials by name, and the bot's set-up.
    static constexpr const char* PANEL_FILE = "devtools/panel.json";
    static constexpr const char* NONE = "None";
    // The item forms the panel spawns.
    static constexpr const char* SIMPLE = "Simple";
    static constexpr const char* BUBBLE = "Bubble";
    static constexpr const char* WRAPPED = "Wrapped";
    // Game speeds below 1 would stop or reverse the frame clock.
    static constexpr int MIN_TIME_SCALE = 1;
    static constexpr double AUTO_SERVE_SECONDS = 3.5;
    static constexpr double SERVE_AFTER_FILL_SECONDS = 0.5;
    static constexpr std::size_t LOG_LINES = 24;

    // --- Scene data ------------------------------------------------------------------------------
    // The panel's root: shown by the hidden activator, hidden by CloseUtility.
    engine::Ref<engine::GameObject> utilityRoot;
    engine::Ref<engine::ui::Text> tilescaleText, energySpendText, gemsSpendText, sessionCountText;
    // Says why an operation was ignored.
    engine::Ref<engine::ui::Text> statusText;
    engine::Ref<engine::GameObject> mainView, heroView, currencyView, materialView;
    // The log viewer: the last lines of the game's log.
    engine::Ref<engine::GameObject> logView;
    engine::Ref<engine::ui::Text> logText;
    engine::Ref<engine::ui::Dropdown> _categoryDropDown, _itemLevelDropDown, _itemTypeDropDown;
    engine::Ref<engine::ui::Dropdown> heroInviteDropdown, currencyDropdown, materialDropdown;
    engine::Ref<engine::GameObject> _generateButton, _generateAllButton;
    engine::Ref<engine::GameObject> inviteHero, unlockHero, addCurrency, addMaterial;
    engine::Ref<engine::ui::InputField> currencyInputField, materialInputField;
    CentralItemIdsSO centralIDSO;
    std::vector<std::pair<std::string, int>> currencyMap, materialMap;
    // The heroes' character ids offered in the hero drop-down.
    std::vector<int> discoveryHeroDatas;
    // The bot's actions in priority order.
    std::vector<std::unique_ptr<BaseAutoAction>> autoActions;

    // Reads the panel's lists (content/devtools/panel.json) and the id table into the fields.
    void LoadContent();

    // --- Counters --------------------------------------------------------------------------------
    static int TotalSessionCount();
    static int TotalEnergySpend();
    static int TotalGemsSpend();

    // --- Operations (bound to the panel's controls) ---------------------------------------------
    void OnItemUtilityClick();
    void OnOpenHeroInviteUtility();
    void OnOpenAddCurrencyClick();
    void OnOpenAddMaterialClick();
    void OnCloseClick();
    void CloseUtility();
    void OnCategoryValueChange(int index);
    void OnItemLevelChange(int index);
    void OnHeroInviteDropdownChange(int index);
    void OnCurrencyDropdownChange(int index);
    void OnMaterialDropdownChange(int index);
    void OnGenerateButtonClick();
    void OnGenerateAllButtonClick();
    void OnAddCurrencyClick();
    void OnAddMaterialClick();
    void UnlockHeroClick();
    void InviteHeroClick();
    void CompleteOneOrder();
    void CompleteAllOrder();
    void ServeReadyOrders();
    void CompleteAndServeOrder();
    void AutoOrderServe();
    void StartAutoAction();
    void CleanBoard();
    void IncreaseTimeScale();
    void DecreaseTimeScale();
    void OpenCheckPointView();
    void OpenTestSuite();
    void ShowReporter();

    // The first action whose CanExecute holds, or none.
    BaseAutoAction* CanPerformAnyAutoAction();
    // The bot or the auto-serve sequence is running.
    bool IsAutoPlaying() const { return bool(autoRoutine_); }
    // An amount typed into a field: a whole number of 1 to the currencies' highest value, or none.
    static std::optional<int> ReadAmount(const std::string& text);

protected:
    void OnManagerAwake() override;
    void OnManagerDestroy() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    void Init();
    void FillItemLevelData();
    void FillItemType();
    void ShowCounters();
    void ShowTimeScale();
    void SetStatus(const std::string& message);
    void StopAutoRoutines();
    void OnEnergySpend(int amount);
    void OnGemsSpend(int amount);
    // The selected category's id, or -1.
    int SelectedCategoryId() const;
    int SelectedHero() const;
    // Spawns the item of the category and tier in a form; false (with a message) when it cannot.
    bool Spawn(int categoryId, int tier, const std::string& form);
    void SpawnOrderItemsOf(bool onlyFirstUnready);
    // The amount typed for a grant: none without a choice or a text, and none with a message when the text
    // is not an amount.
    std::optional<int> TypedAmount(const engine::Ref<engine::ui::Dropdown>& dropdown,
                                   const engine::Ref<engine::ui::InputField>& field);
    engine::Routine AutoServeOrders();
    engine::Routine AutoPlay();
    engine::Routine ServeLater();

    bool filled_ = false;
    engine::RoutineHandle autoRoutine_;
    // The game's log lines since the panel was made, the last LOG_LINES of them.
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> logLines_;
};

}  // namespace dunmere::devtools
