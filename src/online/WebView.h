#pragma once
// The in-app web view's desktop form: the page opens in the desktop's browser, and while it counts
// as shown (`isShow`) the game's back key closes it first; `isShow` is cleared 0.5 s after that
// back key, so the same key does not also act on the screen below.
#include <string>

#include "engine/scene/Component.h"

namespace gs::online {

class WebView : public Component {
  public:
    static constexpr double kShowOffDelay = 0.5;

    static WebView* instance;
    bool isShow = false;

    // Opens the address (http and https only) and sets isShow; false when it was not opened.
    bool StartWebView(const std::string& strUrl);
    void IsShowOff();
    // The back key while a page is shown.
    void CloseByBackKey();

    void Fields(FieldVisitor& fields) override;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace gs::online
