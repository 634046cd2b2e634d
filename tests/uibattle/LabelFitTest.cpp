// Every caption of the battle screens fits its box in all nine languages: the HUD is entered in
// each language, every screen and pop-up under it is shown (and the tooltip of every icon, and
// the boss-tower reset pop-up over the UI camera), and
// each label's drawn text is measured against its own box, or when it has none, against the
// widget it sits on.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "BattleScreenTest.h"
#include "core/CCommon.h"
#include "data/CDataBase.h"
#include "data/Language.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiWidgetList.h"
#include "ui/battle/CBossTowerResetPop.h"
#include "ui/battle/CToolTip.h"

namespace gs::test {
namespace {

constexpr float kTolerance = 1.5f;      // design pixels of anti-aliasing and rounding
constexpr double kSettleSeconds = 1.5;  // pop-ups' opening tweens end, the HUD refreshes

std::unique_ptr<Renderer> OffscreenRenderer() {
    RenderTargetOptions options;
    options.kind = RenderTargetKind::Offscreen;
    return CreateRenderer(options);
}

// Every object under `object` shown; pop-ups opened as the game opens them (with their tweens).
void ShowAll(GameObject& object) {
    object.SetActive(true);
    for (GameObject* child : object.Children()) ShowAll(*child);
    if (auto* popup = object.GetComponent<UIPopup>()) popup->Open();
}

bool HasBox(const UIWidget& widget) { return widget.size.x > 0 && widget.size.y > 0; }

// The label's own box, else that of the nearest widget above it that has one.
const RectF* BoxOf(const UILabel& label, const std::map<const GameObject*, RectF>& boxes) {
    for (const GameObject* at = &label.Owner(); at != nullptr; at = at->Parent()) {
        if (auto found = boxes.find(at); found != boxes.end()) return &found->second;
    }
    return nullptr;
}

// The text block's line boxes carry leading above the capitals and below the descenders; a
// caption whose glyphs fit may overrun its box by that much.
constexpr float kLeading = 0.15f;

bool Inside(const RectF& text, const RectF& box) {
    const float leading = text.h * kLeading;
    return text.x >= box.x - kTolerance && text.Right() <= box.Right() + kTolerance &&
           text.y + leading >= box.y - kTolerance && text.Top() - leading <= box.Top() + kTolerance;
}

class LabelFit : public BattleScreenTest {
  protected:
    // Labels whose text leaves its box, as "path: text" lines.
    std::vector<std::string> Spilling() {
        std::vector<UiWidgetEntry> entries;
        CollectWidgets(UIRoot::Find(GetWorld())->Owner(), entries);
        std::map<const GameObject*, RectF> boxes;
        for (const UiWidgetEntry& entry : entries) {
            if (HasBox(*entry.widget)) boxes.emplace(&entry.widget->Owner(), entry.rect);
        }
        std::vector<std::string> spilling;
        for (const UiWidgetEntry& entry : entries) {
            const auto* label = dynamic_cast<const UILabel*>(entry.widget);
            if (label == nullptr || label->PlainText().empty()) continue;
            const RectF* box = BoxOf(*label, boxes);
            if (box == nullptr) continue;
            const RectF text =
                PlaceLabelText(*renderer_, UiRenderer::kDefaultView, entry, *label).block;
            if (!Inside(text, *box))
                spilling.push_back(label->Owner().Path() + ": " + label->PlainText());
        }
        return spilling;
    }

    // The shared tooltip window with the texts of each icon of the battle screens.
    void ExpectTooltipsFit() {
        std::vector<CToolTip*> icons;
        GetWorld().Find(CGameUI::kScenePath)->GetComponentsInChildren(icons, true);
        for (CToolTip* icon : icons) {
            icon->ActiveToolTip();
            for (const std::string& line : Spilling()) ADD_FAILURE() << line;
            icon->InActiveToolTip();
        }
    }

    // The boss-tower reset pop-up, made under the UI camera as a cooling row makes it.
    GameObject& OpenBossTowerResetPop() {
        GameObject& pop = Resources::Load("ui/Battle/BossTowerResetPop")
                              ->Instantiate(GetWorld(), GetWorld().Find("UI Root/Camera"));
        pop.RequireComponent<CBossTowerResetPop>().SetPrice(7, 3599);
        return pop;
    }

    std::unique_ptr<Renderer> renderer_ = OffscreenRenderer();
    FrameDrawer drawer_;
};

TEST_F(LabelFit, EveryBattleScreenCaptionFitsItsBoxInEveryLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(LanguageName(static_cast<enumLanguage>(language)));
        CCommon::language = static_cast<enumLanguage>(language);
        CDataBase::SetLanguage(CCommon::language);
        CCommon::coolTime[0][7] = CCommon::GetNextTickTime(3599);  // its row counts down
        EnterHud();
        GameObject& hud = *GetWorld().Find(CGameUI::kScenePath, FindMode::IncludeInactive);
        CGameUI::instance()->OnBossTowerPopBtn();
        Step(1);  // the list makes its rows when it first shows
        ShowAll(hud);
        GameObject& resetPop = OpenBossTowerResetPop();
        StepSeconds(kSettleSeconds);
        drawer_.Draw(GetWorld(), *renderer_);  // sets the UI's view up for measuring
        for (const std::string& line : Spilling()) ADD_FAILURE() << line;
        ExpectTooltipsFit();
        GetWorld().Destroy(resetPop);
        CModeControl::instance->Set("MinimapMode");
        Step(1);
    }
}

// The lobby's shop pop is a battle screen too, made by the lobby rather than the HUD.
TEST_F(LabelFit, TheShopPopCaptionsFitTheirBoxesInEveryLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(LanguageName(static_cast<enumLanguage>(language)));
        CCommon::language = static_cast<enumLanguage>(language);
        CDataBase::SetLanguage(CCommon::language);
        GameObject& pop = Resources::Load("ui/Battle/ShopPop")
                              ->Instantiate(GetWorld(), GetWorld().Find("UI Root/Camera"));
        ShowAll(pop);
        pop.SendMessage(MessageId("SetActivePop"));
        StepSeconds(kSettleSeconds);
        drawer_.Draw(GetWorld(), *renderer_);
        for (const std::string& line : Spilling()) ADD_FAILURE() << line;
        GetWorld().Destroy(pop);
        Step(1);
    }
}

}  // namespace
}  // namespace gs::test
