/*
 * Draws the statue panel from the state of ShenxiangPanel, the logic component on the same root.
 * Presses go to the logic and a refresh then copies its texts and flags back, together with the
 * current gems. Opening and closing also run through the logic, so the FlagPopup here only follows
 * panelShown. The offer buttons are built once in Awake from the layout's list of amounts.
 */
#include "ui/panels/ShenxiangPanelView.h"

#include <string>
#include <utility>

#include "core/CCommon.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopup.h"

namespace gs {
namespace {

const std::string kWindow = "Panel/Window/";

}  // namespace

ShenxiangPanelView& ShenxiangPanelView::Place(World& world) {
    return panelview::PlaceView<ShenxiangPanelView>(world, kLayout);
}

void ShenxiangPanelView::Open(World& world, std::function<void()> onClosed) {
    ShenxiangPanelView& view = Place(world);
    // The closing callback goes to the logic, not to the FlagPopup as in the gift panels, and is
    // in place before the panel opens.
    view.Logic().onClose = std::move(onClosed);
    view.Logic().OpenPanel();
    view.Refresh();
}

void ShenxiangPanelView::Fields(FieldVisitor& fields) {
    Component::Fields(fields);
    fields("offerings", offerings);
}

void ShenxiangPanelView::Awake() {
    GameObject& root = Owner();
    using panelview::Part;
    logic_ = &Part<ShenxiangPanel>(root, kLayout, ".");
    // When the player closes the pop-up, the logic's OnClose runs instead of the flag simply being
    // cleared.
    popup_.Bind(
        Part<UIPopup>(root, kLayout, "Panel"), [this] { return &Logic().panelShown; },
        [this] { Logic().OnClose(); });
    points_ = &Part<UILabel>(root, kLayout, kWindow + "Points/Count");
    gems_ = &Part<UILabel>(root, kLayout, kWindow + "Gems/Count");
    saying_ = &Part<UILabel>(root, kLayout, kWindow + "Statue/Bubble/Saying");
    // The bubble is whatever object holds the saying label, so moving that label in the layout
    // changes what gets hidden.
    bubble_ = saying_->Owner().Parent();
    effect_ = Part<UIWidget>(root, kLayout, kWindow + "Statue/Eff").Owner();
    // Bonus widgets are numbered from 1 and offers below from 0: index 0 is "Bonus1" but "Offer0".
    for (size_t i = 0; i < bonuses_.size(); ++i) {
        bonuses_[i] = &Part<UILabel>(root, kLayout,
                                     kWindow + "Bonuses/Bonus" + std::to_string(i + 1) + "/Text");
    }
    // Each amount needs its own widget: three amounts require Offer0 to Offer2, and a missing one
    // throws. The list is read only here, so later changes to it have no effect on the buttons.
    for (size_t i = 0; i < offerings.size(); ++i) {
        const std::string path = kWindow + "Offers/Offer" + std::to_string(i);
        Offer offer{offerings[i], &Part<UIButton>(root, kLayout, path),
                    &Part<UILabel>(root, kLayout, path + "/Amount")};
        offer.amount->SetText(std::to_string(offer.gems));
        // The amount is copied into the handler because offer is local to this loop pass.
        offer.button->onClick.Add([this, gems = offer.gems] { Offering(gems); });
        offers_.push_back(offer);
    }
    panelview::RefreshEvery(*this, [this] { Refresh(); });
}

void ShenxiangPanelView::Refresh() {
    if (logic_) {
        const ShenxiangPanel& logic = Logic();
        points_->SetText(logic.zhufuNumText);
        gems_->SetText(std::to_string(CCommon::curGem));
        saying_->SetText(logic.shenxiangSayText);
        // An empty saying hides the whole bubble, not just its text.
        bubble_->SetActive(!logic.shenxiangSayText.empty());
        effect_->SetActive(logic.effShown);
        for (size_t i = 0; i < bonuses_.size(); ++i)
            bonuses_[i]->SetText(logic.shenxiangAddTextList[i]);
        RefreshOffers();
    }
    popup_.Sync();
}

void ShenxiangPanelView::RefreshOffers() {
    // While the effect plays, no offering can be made, but prices keep their colour, since only
    // the gems decide that.
    const bool busy = Logic().effShown;
    for (const Offer& offer : offers_) {
        // With 100 gems an offer of 100 can be paid and one of 101 cannot; an amount of zero or
        // less never can.
        const bool affordable = offer.gems > 0 && CCommon::curGem >= offer.gems;
        offer.button->SetInteractable(affordable && !busy);
        panelview::ShowPrice(*offer.amount, affordable);
    }
}

void ShenxiangPanelView::Offering(int gems) {
    Logic().GongFeng(gems);
    // Updates gems, prices and buttons right after the offering, without waiting for the timer.
    Refresh();
}

bool ShenxiangPanelView::OnMessage(MessageId id, const MessageArg& /*arg*/) {
    using Handler = void (*)(ShenxiangPanelView&);
    static const std::array<std::pair<MessageId, Handler>, 1> kHandlers = {{
        {MessageId("OnClose"), [](ShenxiangPanelView& v) { v.popup_.Dismiss(); }},
    }};
    return panelview::Dispatch(*this, id, kHandlers);
}

}  // namespace gs
