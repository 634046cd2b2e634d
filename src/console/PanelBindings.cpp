/*
 * Makes panels of the running game openable from the console by name. RegisterPanelBindings pairs
 * each call name with a static open function, and RegisterOpen wraps that function in a handler
 * that runs it on the console's world and turns a thrown std::exception into an error reply.
 */
#include "console/PanelBindings.h"

#include <exception>
#include <functional>
#include <string>

#include "console/Console.h"
#include "console/ConsoleWorld.h"
#include "ui/panels/BetterPanelView.h"
#include "ui/panels/GiftBoxPanel.h"
#include "ui/panels/MailPanel.h"
#include "ui/panels/OnlineGiftPanel.h"
#include "ui/panels/ShenxiangPanelView.h"

namespace gs {
namespace {

using PanelOpener = void (*)(World&, std::function<void()>);

void RegisterOpen(const std::string& name, PanelOpener open) {
    ConsoleBindings::RegisterCall(name, [name, open](const ConsoleArgs& a) {
        if (!a.words.empty()) return ConsoleReply::Err("usage: " + name);
        try {
            // The second argument is an empty std::function, so no callback is supplied from the
            // console.
            open(ConsoleWorld(), {});
        } catch (const std::exception& e) {
            return ConsoleReply::Err(e.what());
        }
        return ConsoleReply::Ok();
    });
}

}  // namespace

void RegisterPanelBindings() {
    // Later calls return at once, so the names are registered a single time.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterOpen("GiftBoxPanel.Open", &GiftBoxPanel::Open);
    RegisterOpen("GiftBoxPanel.OpenCodes", &GiftBoxPanel::OpenCodes);
    RegisterOpen("GiftBoxPanel.OpenAutoSeal", &GiftBoxPanel::OpenAutoSeal);
    RegisterOpen("GiftBoxPanel.OpenNoCredits", &GiftBoxPanel::OpenNoCredits);
    RegisterOpen("MailPanel.Open", &MailPanel::Open);
    RegisterOpen("OnlineGiftPanel.Open", &OnlineGiftPanel::Open);
    RegisterOpen("BetterPanelView.Open", &BetterPanelView::Open);
    RegisterOpen("ShenxiangPanelView.Open", &ShenxiangPanelView::Open);
}

}  // namespace gs
