/*
 * Opens web addresses in the desktop browser while the game behaves as if its own web view were
 * showing. StartWebView sets isShow and the back key clears it after a delay; the lobby reads it
 * through a hook installed in Awake.
 */
#include "online/WebView.h"

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/util/Log.h"
#include "online/DesktopBrowser.h"
#include "ui/lobby/LobbyServices.h"

namespace gs::online {

WebView* WebView::instance = nullptr;

void WebView::Fields(FieldVisitor& fields) { fields("isShow", isShow); }

void WebView::Awake() {
    instance = this;
    // Looks at instance when called, not at a captured pointer.
    LobbyServices::webViewShowing = [] { return instance != nullptr && instance->isShow; };
}

void WebView::OnDestroy() {
    // A newer WebView may have taken over instance and the hook, and these must then stay.
    if (instance != this) return;
    instance = nullptr;
    LobbyServices::webViewShowing = nullptr;
}

bool WebView::StartWebView(const std::string& strUrl) {
    if (!OpenInBrowser(strUrl)) return false;
    Log::Write("web view: " + strUrl + " opened in the browser");
    isShow = true;
    if (UIRoot* root = UIRoot::Find(GetWorld())) {
        UIEventSystem& events = root->Events();
        // The handler must remove itself, but its id is known only once PushBackHandler returns,
        // so both share this cell.
        auto id = std::make_shared<UIEventSystem::BackHandlerId>();
        *id = events.PushBackHandler(*this, [this, &events, id] {
            events.RemoveBackHandler(*id);
            CloseByBackKey();
        });
    }
    return true;
}

void WebView::CloseByBackKey() {
    Log::Write("web view closed by the back key");
    GetWorld().Timers().After(this, "IsShowOff", kShowOffDelay, [this] { IsShowOff(); });
}

void WebView::IsShowOff() { isShow = false; }

}  // namespace gs::online
