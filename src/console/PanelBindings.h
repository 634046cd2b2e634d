#pragma once
// Console calls that open the gift-box, greater-artifact and statue panels in the running game:
// "call GiftBoxPanel.Open", "GiftBoxPanel.OpenCodes", "GiftBoxPanel.OpenAutoSeal",
// "GiftBoxPanel.OpenNoCredits", "MailPanel.Open", "OnlineGiftPanel.Open",
// "BetterPanelView.Open" and "ShenxiangPanelView.Open".
namespace gs {

void RegisterPanelBindings();

}  // namespace gs
