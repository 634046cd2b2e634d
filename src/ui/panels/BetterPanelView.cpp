/*
 * Copies the state of a BetterPanel into two pages of widgets. Awake binds the widgets, makes the
 * rows and sets up a repeating Refresh; Open fills the panel, shows the pop-up and refreshes at
 * once. While the panel's shown flag is set, Refresh refills the panel and ShowRows writes the
 * result to the widgets. Row n, entry n - 1 of betterPres and icon n - 1 belong together, so they
 * have to be created in the same order.
 */
#include "ui/panels/BetterPanelView.h"

#include <utility>

#include "data/CDataBase.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UISprite.h"

namespace gs {
namespace {

constexpr std::string_view kNextPageText = "uinextpage";
constexpr std::string_view kPreviousPageText = "uiprevpage";

}  // namespace

BetterPanelView& BetterPanelView::Place(World& world) {
    return panelview::PlaceView<BetterPanelView>(world, kLayout);
}

void BetterPanelView::Open(World& world, std::function<void()> onClosed) {
    BetterPanelView& view = Place(world);
    // Init comes before Refresh, which writes the rows only while the panel's shown flag is set.
    view.panel_.Init();
    view.popup_.Show(std::move(onClosed));
    view.Refresh();
}

void BetterPanelView::Fields(FieldVisitor& fields) {
    Component::Fields(fields);
    fields("rowTemplate", rowTemplate);
    fields("noSprite", noSprite);
    fields("iconSheet", iconSheet);
}

void BetterPanelView::Awake() {
    GameObject& root = Owner();
    using panelview::Part;
    // The pop-up works on the panel's own shown flag and closes through panel_.Close, so the view
    // holds no second flag that could disagree.
    popup_.Bind(
        Part<UIPopup>(root, kLayout, "Panel"), [this] { return &panel_.shown; },
        [this] { panel_.Close(); });
    progress_ = &Part<UILabel>(root, kLayout, "Panel/Window/Progress/Count");
    pageNumber_ = &Part<UILabel>(root, kLayout, "Panel/Window/PageNumber");
    nextLabel_ = &Part<UILabel>(root, kLayout, "Panel/Window/NextBtn/Label");
    auto& page1 = Part<UIGrid>(root, kLayout, "Panel/Window/Page1");
    auto& page2 = Part<UIGrid>(root, kLayout, "Panel/Window/Page2");
    page1_ = page1.Owner();
    page2_ = page2.Owner();
    // Checked before the loop, because MakeRow dereferences the template.
    panelview::RequireTemplate(rowTemplate, kLayout, "rowTemplate");
    for (int number = 1; number <= BetterArtifacts::kCount; ++number) {
        const auto index = static_cast<size_t>(number - 1);
        // kRowsPerPage is half of kCount rounded down, and the second page takes the rest: with a
        // count of 9, rows 1 to 4 would go to the first page and 5 to 9 to the second.
        GameObject& page = number <= kRowsPerPage ? page1.Owner() : page2.Owner();
        rows_[index] = MakeRow(page, number);
        panel_.betterPres.push_back(BetterPre{});
        panel_.betterPres.back().noSprite = noSprite;
        // Icons count from zero and rows from one: with the default iconSheet, Row1 gets
        // "better_icon_0".
        panel_.betterPresSp[index] = iconSheet + std::to_string(index);
    }
    // The grids are laid out once all their rows exist.
    page1.Reposition();
    page2.Reposition();
    panelview::RefreshEvery(*this, [this] { Refresh(); });
}

BetterPanelView::Row BetterPanelView::MakeRow(GameObject& page, int number) {
    GameObject& object = rowTemplate->Instantiate(GetWorld(), &page);
    object.SetName("Row" + std::to_string(number));
    const std::string& row = rowTemplate->Path();
    using panelview::Part;
    return Row{object, &Part<UISprite>(object, row, "Icon"), &Part<UILabel>(object, row, "Name"),
               &Part<UILabel>(object, row, "Lv"), &Part<UILabel>(object, row, "Des")};
}

// While open the rows are filled again from the levels, so a level won meanwhile shows.
void BetterPanelView::Refresh() {
    if (panel_.shown) {
        panel_.Close();
        panel_.Init();
        ShowRows();
    }
    // Outside the condition, so that the pop-up also follows the flag when it has been cleared.
    popup_.Sync();
}

void BetterPanelView::ShowRows() {
    for (size_t index = 0; index < rows_.size(); ++index) {
        const BetterPre& data = panel_.betterPres[index];
        const Row& row = rows_[index];
        row.object->SetActive(data.shown);
        row.icon->sprite = data.icon;
        row.name->SetText(data.textName);
        row.level->SetText(data.textLv);
        row.description->SetText(data.textDes);
    }
    progress_->SetText(panel_.progressText);
    page1_->SetActive(panel_.content1Shown);
    page2_->SetActive(panel_.content2Shown);
    // The page number and the button text both follow content1Shown: the first page reads "1/2"
    // and offers the next page, otherwise "2/2" and the previous one.
    pageNumber_->SetText(panel_.content1Shown ? "1/2" : "2/2");
    nextLabel_->SetText(
        CDataBase::GetText(panel_.content1Shown ? kNextPageText : kPreviousPageText));
}

void BetterPanelView::NextPage() {
    panel_.NextContent();
    Refresh();
}

bool BetterPanelView::OnMessage(MessageId id, const MessageArg& /*arg*/) {
    using Handler = void (*)(BetterPanelView&);
    static const std::array<std::pair<MessageId, Handler>, 2> kHandlers = {{
        {MessageId("OnNextBtn"), [](BetterPanelView& v) { v.NextPage(); }},
        {MessageId("OnClose"), [](BetterPanelView& v) { v.popup_.Dismiss(); }},
    }};
    return panelview::Dispatch(*this, id, kHandlers);
}

}  // namespace gs
