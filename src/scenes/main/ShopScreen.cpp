/*
 * Builds the shop popup, two energy popups and the home screen icon of the energy offer, then
 * joins the offer's icon and popup in the purchase handler. Small helpers make the shared parts
 * (popup plate, card, titled row, price button), and the section builders fill them from
 * ShopContent and store pointers in the views' fields. Amounts and prices are mostly left as empty
 * texts for the cards and views to write. Creation order matters twice: the views are stacked in
 * the order they are added, and the handler entry needs the offer's popup to exist first.
 */
#include "scenes/main/ShopScreen.hpp"

#include <algorithm>
#include <string>

#include "data/PurchaseButtonFaces.hpp"
#include "economy/ui/PurchaseButtonViews.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "liveops/EnergyPurchaseHandler.hpp"
#include "liveops/ShopContent.hpp"
#include "liveops/ui/CurrencyPurchaseIAPCard.hpp"
#include "liveops/ui/EnergyOfferIcon.hpp"
#include "liveops/ui/EnergyOfferView.hpp"
#include "liveops/ui/EnergyPurchaseView.hpp"
#include "liveops/ui/ShopEnergyCard.hpp"
#include "liveops/ui/ShopEnergyChestCard.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"
#include "tutorial/UITutorialObject.hpp"

namespace dunmere::scenes::main {

namespace {

using engine::Vec2;
using engine::ui::RectTransform;
using liveops::ShopSection;
using namespace liveops::ui;

constexpr const char* PANEL = "#F4E9D0";
constexpr const char* CARD = "#FFF8EC";
constexpr const char* INK = "#4A3520";
constexpr const char* GREEN = "#4CAF50";
constexpr const char* BLUE = "#3C7DD9";
constexpr const char* RED = "#B3362E";
constexpr const char* GEM = "emoji:💎";
constexpr const char* ENERGY = "emoji:⚡";
// The energy offer the sample game sells on its weekdays (remote configuration names the offer id).
constexpr int ENERGY_OFFER_ID = 3;
// Names the offer for the popup's bundle, while the number above names it for the handler. They
// describe one offer, so they have to be changed together.
constexpr const char* ENERGY_OFFER_PRODUCT = "com.dunmere.offer.energy";

constexpr float CONTENT_WIDTH = 900;
// The height of a whole section with its title, not of one card: a card gets 440 - 90 - 20 = 330.
constexpr float CARD_HEIGHT = 440;
constexpr float TITLE_HEIGHT = 90;
constexpr float SHOP_TOP_MARGIN = 200;  // the top bar stays in sight over the shop
constexpr float SHOP_BOTTOM_MARGIN = 60;

// Wraps a member function as a callback that holds a Ref to its target and does nothing once the
// target is gone. The method's type is a parameter of its own, so one helper serves cards, icons
// and views.
template <typename T, typename M>
std::function<void()> Call(T& target, M method) {
    return [self = engine::Ref<T>(&target), method] {
        if (T* t = self.Get()) (t->*method)();
    };
}

// A popup's dark backdrop and its plate, with a title and a close button.
engine::GameObject& Popup(frame::ui::BaseView& view, const std::string& title, Vec2 size) {
    view.blockRayCast = true;
    AddImage(view.gameObject(), "#000000A0");
    engine::GameObject* panel = UiChild(view.gameObject(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, size);
    AddImage(*panel, PANEL);
    // Taking 280 off the width keeps 140 free on each side, enough for the close button, which
    // reaches 135 in from the right edge.
    AddLine(*panel, {0.5f, 1}, {0, -80}, {size.x - 280, 110}, 64, INK).SetText(title);
    AddButton(*panel, "Close", "X", {1, 1}, {-80, -80}, {110, 110}, RED, Call<frame::ui::BaseView>(view, &frame::ui::BaseView::Hide));
    return *panel;
}

// Sets only the size; the row's layout group decides the position.
engine::GameObject& Card(engine::GameObject& row, const std::string& name, float width) {
    engine::GameObject* g = engine::ui::CreateUIObject(&row, name);
    RectTransform::Of(*g)->SetSizeDelta({width, CARD_HEIGHT - TITLE_HEIGHT - 20});
    AddImage(*g, CARD, "panel.png");
    return *g;
}

// A row of cards under a section's title.
engine::GameObject& SectionRow(engine::GameObject& section, const std::string& title) {
    AddLine(section, {0.5f, 1}, {0, -TITLE_HEIGHT / 2}, {CONTENT_WIDTH, TITLE_HEIGHT}, 54, INK).SetText(title);
    // Stretched over the section but 90 shorter and moved down by half of that, so it fills
    // exactly the space under the title: 350 of 440, with 10 left above and below a 330 high card.
    engine::GameObject* row = UiChild(section, "Row", {0, 0}, {1, 1}, {0, -TITLE_HEIGHT / 2}, {0, -TITLE_HEIGHT});
    auto& layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = 24;
    layout.childAlignment = engine::ui::TextAnchor::MiddleCenter;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    // Cards keep the width they were made with. The row's width therefore grows with their number:
    // three gem packs take 3 * 270 + 2 * 24 = 858 of the 900.
    layout.childControlWidth = layout.childControlHeight = false;
    return *row;
}

// A price button: a currency picture (or none) and its text.
engine::ui::Button& PriceButton(engine::GameObject& card, const std::string& colour, engine::ui::Text*& text,
                                engine::ui::Image** currency, std::function<void()> onClick) {
    // The text is handed back through the reference in every case. The currency picture is made
    // only when the caller passes a place to store it, so nullptr asks for a button with text
    // alone, as the store-priced gem packs do.
    auto& button = AddButton(card, "Buy", "", {0.5f, 0}, {0, 62}, {230, 88}, colour, std::move(onClick));
    text = button.gameObject().GetComponentInChildren<engine::ui::Text>(true);
    if (currency) {
        *currency = &AddPicture(button.gameObject(), {0, 0.5f}, {44, 0}, {56, 56}, "#FFFFFF", GEM);
        // The picture takes the left part of the button, 16 to 72, so the text moves 24 to the
        // right to stay centred in what remains.
        RectTransform::Of(text->gameObject())->SetAnchoredPosition({24, 0});
    }
    text->fontSize = currency ? 46 : 38;
    return button;
}

// The gem price of a card or popup that sells for gems: its button, the price text and the gem picture.
template <typename C>
void GemPrice(engine::GameObject& g, C& seller, engine::Ref<engine::ui::Button>& button, void (C::*press)()) {
    // PriceButton writes to plain pointers, so the results pass through these locals into the
    // seller's fields. The button's field comes as a parameter because its name differs: buyButton
    // on the cards, gemsButton on the energy popup. A new kind of seller needs gemsButtonText and
    // currencyImage members.
    engine::ui::Text* price = nullptr;
    engine::ui::Image* gem = nullptr;
    button = &PriceButton(g, BLUE, price, &gem, Call(seller, press));
    seller.gemsButtonText = price;
    seller.currencyImage = gem;
}

void BuildGemPacks(ShopView& shop, const liveops::ShopContent& content, const std::string& title) {
    engine::GameObject& row = SectionRow(shop.AddSection(ShopSection::Gems, CARD_HEIGHT), title);
    const float width = 270;
    // One card per pack in the order of the content. Without packs the section still appears, with
    // its title over an empty row.
    for (size_t i = 0; i < content.gemPacks.size(); ++i) {
        engine::GameObject& g = Card(row, "GemPack" + std::to_string(i + 1), width);
        auto& card = g.AddComponent<CurrencyPurchaseIAPCard>();
        card.gemsIAPData = content.gemPacks[i];
        // Bigger packs show a bigger heap.
        const float side = 100.f + 16.f * float(i);
        // Half the side is added to the offset so that the top edge stays 20 below the card's top
        // at any size: the first heap is 100 wide with its centre at -70, the third 132 with its
        // centre at -86.
        AddPicture(g, {0.5f, 1}, {0, -20 - side / 2}, {side, side}, "#FFFFFF", GEM);
        card.currencyValueText = &AddLine(g, {0.5f, 0}, {0, 150}, {width, 60}, 52, INK);
        engine::ui::Text* price = nullptr;
        PriceButton(g, GREEN, price, nullptr, Call(card, &CurrencyPurchaseIAPCard::OnPress));
        card.iAPPriceText = price;
        shop.gemsPurchaseCards.emplace_back(&card);
    }
}

void BuildEnergyCards(ShopView& shop, const liveops::ShopContent& content, const std::string& title) {
    engine::GameObject& row = SectionRow(shop.AddSection(ShopSection::Energy, CARD_HEIGHT), title);
    const float width = 380;

    engine::GameObject& energyObject = Card(row, "EnergyCard", width);
    auto& energy = energyObject.AddComponent<ShopEnergyCard>();
    AddPicture(energyObject, {0.5f, 1}, {-60, -100}, {130, 130}, "#FFFFFF", ENERGY);
    energy.energyByGemText = &AddLine(energyObject, {0.5f, 1}, {70, -100}, {160, 90}, 60, INK);
    GemPrice(energyObject, energy, energy.buyButton, &ShopEnergyCard::OnPress);
    shop.shopEnergyPurchaseView = &energy;

    engine::GameObject& chestObject = Card(row, "EnergyChestCard", width);
    auto& chest = chestObject.AddComponent<ShopEnergyChestCard>();
    // The chest's item comes from the shop content, but its picture and name are left blank here
    // for the card to fill.
    chest.itemRewardData = content.chestItem;
    chest.rewardImage = &AddPicture(chestObject, {0.5f, 1}, {0, -90}, {130, 130}, "#FFFFFF");
    chest.rewardNameText = &AddLine(chestObject, {0.5f, 0}, {0, 145}, {width, 50}, 38, INK);
    GemPrice(chestObject, chest, chest.buyButton, &ShopEnergyChestCard::OnPress);
    shop.energyChestCard = &chest;
}

void BuildShopView(ShopView& shop) {
    engine::GameObject& panel = Popup(shop, "Shop", {1000, 1560});
    // The shop is as tall as the window allows under the top bar: its sections scroll in what is left.
    auto* rect = RectTransform::Of(panel);
    // Replaces the fixed size given to Popup. With the anchors at the bottom and top edges, the
    // size becomes the view's height less 260, and the shift of (60 - 200) / 2 = -70 divides that
    // into 200 free above and 60 below. At a height of 1920 the panel is 1660 high.
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetSizeDelta({1000, -SHOP_TOP_MARGIN - SHOP_BOTTOM_MARGIN});
    rect->SetAnchoredPosition({0, (SHOP_BOTTOM_MARGIN - SHOP_TOP_MARGIN) / 2});
    // Leaves 190 at the top for the title and close button and 30 at the bottom.
    engine::GameObject* area = UiChild(panel, "Sections", {0, 0}, {1, 1}, {0, -80}, {-50, -220});
    auto& scroll = AddVerticalScroll(*area);
    engine::GameObject* content = &scroll.content.Get()->gameObject();
    auto& column = content->AddComponent<engine::ui::VerticalLayoutGroup>();
    column.padding = {0, 0, 10, 40};
    column.spacing = 30;
    column.childAlignment = engine::ui::TextAnchor::UpperCenter;
    column.childForceExpandHeight = false;
    // Lets the content grow with its sections. With a fixed height the scroll range would not
    // follow when a section is added.
    content->AddComponent<engine::ui::ContentSizeFitter>().verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    auto& ensure = area->AddComponent<frame::ui::ScrollRectEnsureVisible>();
    ensure._sr = &scroll;
    ensure._viewportTransform = RectTransform::Of(*area);
    ensure._content = RectTransform::Of(*content);
    shop.scrollRect = &ensure;
    // Set before the builders below call AddSection, since sections are panels of this scroll
    // content.
    shop.scrollContent = content;

    const liveops::ShopContent data = liveops::ShopContent::Load();
    // The first anchor for the section decides. Its title is used unless it is empty; an empty
    // title and a missing anchor both give the fallback, so the Gems section without an anchor is
    // still called "Gems".
    const auto title = [&data](ShopSection section, const char* fallback) {
        for (const auto& anchor : data.anchors)
            if (anchor.section == section) return anchor.title.empty() ? std::string(fallback) : anchor.title;
        return std::string(fallback);
    };
    BuildGemPacks(shop, data, title(ShopSection::Gems, "Gems"));
    BuildEnergyCards(shop, data, title(ShopSection::Energy, "Energy"));
    // Only the sections the designers anchored can be opened at; the others open the shop at the top.
    for (const ShopSection section : {ShopSection::Gems, ShopSection::Energy}) {
        // An unanchored section is still built and can be scrolled to; it only loses its entry in
        // the map. The erase comes after both sections were added, so nothing in building them can
        // put the entry back.
        const bool anchored = std::any_of(data.anchors.begin(), data.anchors.end(), [section](const auto& a) { return a.section == section; });
        if (!anchored) shop.sectionIndexMap.erase(section);
    }
}

void BuildEnergyPurchaseView(EnergyPurchaseView& view) {
    engine::GameObject& panel = Popup(view, "Out of Energy", {900, 1000});
    engine::GameObject* gems = UiChild(panel, "GemOffer", {0.5f, 1}, {0.5f, 1}, {0, -330}, {780, 300});
    AddImage(*gems, CARD);
    // The mark sits on the whole gem plate, not on the button alone, so moving or replacing the
    // plate also moves the tutorial's target.
    tutorial::UITutorialObject::Mark(*gems, tutorial::target::FREE_ENERGY_BUTTON);
    AddPicture(*gems, {0.5f, 1}, {-70, -90}, {110, 110}, "#FFFFFF", ENERGY);
    view.energyByGemText = &AddLine(*gems, {0.5f, 1}, {70, -90}, {160, 90}, 60, INK);
    GemPrice(*gems, view, view.gemsButton, &EnergyPurchaseView::OnGemsButton);

    engine::GameObject* ad = UiChild(panel, "AdSection", {0.5f, 0}, {0.5f, 0}, {0, 250}, {780, 340});
    AddImage(*ad, CARD);
    view.adEnergyText1 = &AddLine(*ad, {0.5f, 1}, {0, -60}, {740, 80}, 48, INK);
    view.adEnergyText2 = &AddLine(*ad, {0.5f, 1}, {0, -130}, {740, 60}, 40, INK);
    data::PurchaseButtonFaces faces = data::PurchaseButtonFaces::Load(data::PurchaseButtonFaces::FILE_NAME);
    view.adbutton = &economy::ui::PurchaseButtonViews::Build(*ad, faces, {0, -90});
    view.adSection = ad;
    // The advertisement block and the free energy line below both start hidden. The view keeps a
    // pointer to each so that it can show them when they apply.
    ad->SetActive(false);

    engine::GameObject* free = UiChild(panel, "FreeEnergy", {0.5f, 1}, {0.5f, 1}, {0, -560}, {780, 80});
    AddLabel(*free, "Free energy!", 52, INK).bold = true;
    free->SetActive(false);
    view.freeEnergyGO = free;
}

void BuildEnergyOfferView(EnergyOfferView& view) {
    engine::GameObject& panel = Popup(view, "Energy Offer", {900, 1000});
    view.timerText = &AddLine(panel, {0.5f, 1}, {0, -190}, {600, 70}, 46, INK);
    view.availableText = &AddLine(panel, {0.5f, 0}, {0, 90}, {600, 70}, 44, INK);
    engine::GameObject* g = UiChild(panel, "Bundle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {600, 460});
    AddImage(*g, CARD);
    AddPicture(*g, {0.5f, 1}, {0, -120}, {170, 170}, "#FFFFFF", ENERGY);
    EnergyOfferView::Panel bundle;
    bundle.productId = ENERGY_OFFER_PRODUCT;
    bundle.contentsText = &AddLine(*g, {0.5f, 0.5f}, {0, -20}, {560, 80}, 56, INK);
    // Literal text, not read from content like the gem packs.
    bundle.contentsText->SetText("300 Energy");
    // The 0 is the bundle's place in iAPOfferViews, where it is the first entry added here. A
    // second bundle would need a panel and an index of its own.
    auto& button = AddButton(*g, "Buy", "", {0.5f, 0}, {0, 80}, {300, 100}, GREEN, [self = engine::Ref<EnergyOfferView>(&view)] {
        if (auto* v = self.Get()) v->OnBuy(0);
    });
    bundle.priceText = button.gameObject().GetComponentInChildren<engine::ui::Text>(true);
    // The list receives a copy, so every field, the price text included, has to be set before this
    // line.
    view.iAPOfferViews.push_back(bundle);
    engine::GameObject* shine = UiChild(panel, "Shine", {0.5f, 1}, {0.5f, 1}, {-330, -80}, {90, 90});
    AddImage(*shine, "#FFFFFF", "emoji:✨").raycastTarget = false;
    view.fxObjectList.emplace_back(shine);
}

EnergyOfferIcon& BuildEnergyOfferIcon(frame::ui::HomeView& home) {
    engine::GameObject* g = engine::ui::CreateUIObject(&home.gameObject(), "EnergyOfferIcon");
    RectTransform::Of(*g)->SetSizeDelta({150, 170});
    auto& icon = g->AddComponent<EnergyOfferIcon>();
    // The button fills the upper 130 of the 170 high icon, leaving the last 40 for the time.
    auto& button = AddButton(*g, "Open", "", {0.5f, 1}, {0, -65}, {130, 130}, "#FFD54F", Call(icon, &EnergyOfferIcon::OnTap));
    AddPicture(button.gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 100}, "#FFFFFF", ENERGY);
    icon.timerText = &AddLine(*g, {0.5f, 0}, {0, 18}, {190, 40}, 30, "#FFFFFF");
    home.AddRightSideIcon(*g);
    // Hidden until the offer runs; it has already been given to the home view's right side by
    // then.
    g->SetActive(false);
    return icon;
}

}  // namespace

ShopView& BuildShop(engine::Scene& scene, engine::GameObject& registryObject, frame::ui::MainUIManager& registry,
                    frame::ui::HomeView& home) {
    // The energy popups go under the shop: too few gems for energy opens the shop over them.
    BuildEnergyPurchaseView(AddView<EnergyPurchaseView>(registryObject, registry, "EnergyPurchaseView", false));
    // Kept in a reference because the handler entry below needs this popup's address.
    auto& offer = AddView<EnergyOfferView>(registryObject, registry, "EnergyOfferView", false);
    BuildEnergyOfferView(offer);
    auto& shop = AddView<ShopView>(registryObject, registry, "ShopView", false);
    BuildShopView(shop);

    engine::GameObject* handlerObject = scene.CreateGameObject("EnergyPurchaseHandler");
    auto& handler = handlerObject->AddComponent<liveops::EnergyPurchaseHandler>();
    // One entry ties the offer's id to its icon and its popup. The icon is created inside this
    // expression, so it comes after all the popups.
    handler.iAPOfferUIDatas.push_back({ENERGY_OFFER_ID, &BuildEnergyOfferIcon(home), &offer});
    return shop;
}

}  // namespace dunmere::scenes::main
