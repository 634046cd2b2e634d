/*
 * Checks what the UI renderer hands to the drawing layer: order, rectangles, colours, clipping and
 * the text caret. The fixture fills a catalog with four named sprites, draws the UI root through a
 * renderer that records its items, and describes each item as a short string. Order is compared
 * through those strings, and exact geometry is read from the recorded item. Widget trees are set
 * up first, since a frame reflects the tree as it stands when drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteCatalog.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UiRenderer.h"
#include "engine/util/Log.h"
#include "ui/RecordingRenderer.h"
#include "ui/UiTestSupport.h"

namespace gs::test {
namespace {

// Sprites and texts carry their name or content, while any other shape is just "rect", so two such
// shapes cannot be told apart by this string.
std::string Describe(const DrawItem& item) {
    if (const auto* sprite = std::get_if<SpriteShape>(&item.shape))
        return "sprite " + sprite->sprite->name;
    if (const auto* text = std::get_if<TextShape>(&item.shape)) return "text " + text->text;
    return "rect";
}

struct Drawing : UiWorld {
    // Declared before the UI renderer, which is constructed from it; members are initialised in
    // order of declaration.
    SpriteCatalog catalog;
    RecordingRenderer renderer;
    UiRenderer ui{catalog};

    Drawing() {
        const SpriteAtlas& atlas = catalog.AddAtlas("ui.png", MakeArgbSurface(64, 64));
        for (const char* name : {"frame", "button", "bar", "row"}) {
            Sprite sprite;
            sprite.name = name;
            sprite.atlas = &atlas;
            // 32 x 16 is the size a sprite takes when its widget gives none.
            sprite.rect = {0, 0, 32, 16};
            catalog.AddSprite(sprite);
        }
    }
    UISprite& SpriteAt(GameObject& object, const char* name, Vec2 size, int depth = 0) {
        UISprite& sprite = AddWidget<UISprite>(object, size, depth);
        sprite.sprite = name;
        return sprite;
    }
    // The recorder empties its list when a frame begins, so the result and later lookups cover the
    // latest frame alone.
    std::vector<std::string> Frame() {
        renderer.BeginFrame();
        ui.Draw(renderer, root);
        renderer.EndFrame();
        std::vector<std::string> out;
        for (const DrawItem& item : renderer.drawn) out.push_back(Describe(item));
        return out;
    }
    // Returns the first match. The reference points into the recorded list, so it must not be used
    // after another frame is drawn. Tests also rely on the exception to show that something was
    // not drawn.
    const DrawItem& Drawn(const std::string& what) const {
        for (const DrawItem& item : renderer.drawn) {
            if (Describe(item) == what) return item;
        }
        throw std::out_of_range(what + " was not drawn");
    }
};

TEST_F(Drawing, WidgetsDrawBackToFrontByPanelThenDepthThenTree) {
    GameObject& popup = Object("Popup");
    // The panel's depth outranks widget depths: the frame comes last despite its own depth of -5
    // and its earlier place in the tree. Button and caption tie at 3, so the tree order decides
    // between them.
    popup.AddComponent<UIPanel>().depth = 1;
    SpriteAt(Object("PopupFrame", &popup), "frame", {300, 300}, -5);
    GameObject& hud = Object("HUD");
    SpriteAt(Object("Button", &hud), "button", {100, 50}, 3);
    AddWidget<UILabel>(Object("Caption", &hud), {100, 50}, 3).SetText("Seal");
    SpriteAt(Object("Bar", &hud), "bar", {100, 10}, 1);
    GameObject& hidden = Object("Hidden", &hud);
    SpriteAt(hidden, "row", {10, 10}, 9);
    hidden.SetActive(false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"sprite bar", "sprite button", "text Seal",
                                                 "sprite frame"}));
}

TEST_F(Drawing, PlacesWidgetsInDesignPixelsFromTheScreenCentre) {
    GameObject& panel = Object("Panel", nullptr, {100, 200, 0});
    panel.SetLocalScale({2, 2});
    UISprite& sprite = SpriteAt(Object("Icon", &panel, {10, 0, 0}), "button", {40, 20});
    sprite.pivot = {0, 1};
    sprite.color = {1, 0, 0, 0.5f};
    SpriteAt(Object("Native", &panel), "frame", {0, 0});
    UILabel& label = AddWidget<UILabel>(Object("Label", &panel), {});
    label.SetText("[ff0000]9[-]");
    label.SetFontSize(20);
    label.pivot = {1, 0};
    Frame();
    const DrawItem& icon = Drawn("sprite button");
    // The position is 100 + 10 * 2 = 120 across and 200 up, and the scale doubles 40 x 20 to 80 x
    // 40. The pivot is the top left corner, so the rectangle reaches down from 200 to 160.
    EXPECT_EQ(std::get<SpriteShape>(icon.shape).rect, (RectF{120, 160, 80, 40}));
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(icon.color, (Rgba{255, 0, 0, 128}));
    // The sprite's 32 x 16 doubles to 64 x 32, centred on (100, 200): 100 - 32 = 68 and 200 - 16 =
    // 184.
    EXPECT_EQ(std::get<SpriteShape>(Drawn("sprite frame").shape).rect, (RectF{68, 184, 64, 32}))
        << "no size: its own pixels";
    const auto& text = std::get<TextShape>(Drawn("text [ff0000]9[-]").shape);
    EXPECT_EQ(text.anchor, (PointF{100, 200}));
    EXPECT_EQ(text.pivot, (PointF{1, 0}));
    EXPECT_EQ(text.style.fontSize, 40);
    EXPECT_TRUE(text.style.markup);
    const OrthoCamera* view = renderer.View(UiRenderer::kDefaultView);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->VisibleWorldRect(), (RectF{-360, -640, 720, 1280}));
}

TEST_F(Drawing, ScrollViewsClipTheirContentAndGaugesTheirFill) {
    GameObject& list = Object("List");
    AddWidget(list, {200, 100});
    list.AddComponent<UIScrollView>();
    GameObject& rows = Object("Rows", &list);
    SpriteAt(Object("Row0", &rows, {0, 30, 0}), "row", {200, 40});
    SpriteAt(Object("Row9", &rows, {0, -300, 0}), "button", {200, 40});  // far below: culled
    UISprite& bar = SpriteAt(Object("Bar", nullptr, {0, 300, 0}), "bar", {100, 10});
    bar.SetFillAmount(0.25f);
    Frame();
    // The clip is the list's own 200 x 100 area around the centre, not the row's rectangle, which
    // reaches up to y 50.
    EXPECT_EQ(Drawn("sprite row").clip, (RectF{-100, -50, 200, 100}));
    EXPECT_THROW(Drawn("sprite button"), std::out_of_range);
    // A quarter of the bar's width of 100, measured from its left edge at -50.
    EXPECT_EQ(Drawn("sprite bar").clip, (RectF{-50, 295, 25, 10}));
    bar.SetFillAmount(0);
    // The frame has to be drawn again before the lookup, which otherwise would still find the bar
    // of the last one. An empty bar produces no item at all.
    EXPECT_THROW((Frame(), Drawn("sprite bar")), std::out_of_range);
}

TEST_F(Drawing, UnknownSpritesAreReportedOnce) {
    // The log is shared by the whole program, so entries from before would spoil the exact
    // comparison. Two frames are drawn to show that the second adds no message.
    Log::Clear();
    SpriteAt(Object("Icon"), "no_such_icon", {10, 10});
    Frame();
    Frame();
    EXPECT_EQ(Log::All(),
              (std::vector<std::string>{"no sprite named no_such_icon (drawn by UI Root/Icon)"}));
}

TEST_F(Drawing, SelectedInputShowsACaretAfterTheTextBeforeIt) {
    GameObject& field = Object("Field", nullptr, {0, 100, 0});
    AddWidget(field, {300, 60});
    UILabel& text = AddWidget<UILabel>(field, {});
    text.pivot = {0, 0.5f};
    text.SetFontSize(30);
    auto& input = field.AddComponent<UIInput>();
    input.SetValue("ABCD");
    EXPECT_EQ(Frame(), (std::vector<std::string>{"text ABCD"}));
    Tap({0, 100});
    // Moves the caret from the end to just before the D, so three characters lie in front of it.
    events.Key(UiKey::Left);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"text ABCD", "rect"}));
    // The recorder measures 10 units a byte, so "ABC" puts the caret at x 30 from the label's left
    // edge at 0. Its height is the font size of 30, centred on y 100, so it starts at 85.
    EXPECT_EQ(std::get<RectShape>(Drawn("rect").shape).rect, (RectF{30, 85, 2, 30}));
}

}  // namespace
}  // namespace gs::test
