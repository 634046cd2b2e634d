/*
 * Enters the concrete widget component types in the component registry, each under the name that
 * layouts and templates use for it.
 */
#include "engine/ui/UiComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIGauge.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITooltip.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UITypewriter.h"
#include "engine/ui/UIWidget.h"

namespace gs {

// A new component type needs its own line here before layouts can name it. The compiler does not
// compare the string with the class, so a misspelt name still builds, and renaming a class must
// leave the string alone for existing layouts to keep working.
void RegisterUiComponents() {
    ComponentRegistry::Register<UIRoot>("UIRoot");
    ComponentRegistry::Register<UIPanel>("UIPanel");
    ComponentRegistry::Register<UIWidget>("UIWidget");
    ComponentRegistry::Register<UISprite>("UISprite");
    ComponentRegistry::Register<UILabel>("UILabel");
    ComponentRegistry::Register<UIButton>("UIButton");
    ComponentRegistry::Register<UIToggle>("UIToggle");
    ComponentRegistry::Register<UIEventTrigger>("UIEventTrigger");
    ComponentRegistry::Register<UIGauge>("UIGauge");
    ComponentRegistry::Register<UIGrid>("UIGrid");
    ComponentRegistry::Register<UITable>("UITable");
    // The two tweens are entered but not their base UITweener, whose Sample is pure virtual, so no
    // object of it can be created.
    ComponentRegistry::Register<UITweenPosition>("UITweenPosition");
    ComponentRegistry::Register<UITweenScale>("UITweenScale");
    ComponentRegistry::Register<UIInput>("UIInput");
    ComponentRegistry::Register<UIScrollView>("UIScrollView");
    ComponentRegistry::Register<UIPopup>("UIPopup");
    ComponentRegistry::Register<UITooltip>("UITooltip");
    ComponentRegistry::Register<UITypewriter>("UITypewriter");
}

}  // namespace gs
