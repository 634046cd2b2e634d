/*
 * Loads the sample layout from the content folder, puts a copy under the camera and tests it as a
 * running screen. Input arrives either by object path, through the command functions, or by
 * pointer and keys, as a player would give it. The layout's widgets answer with messages to
 * GalleryScreen, which works the tooltip and pop-up and records what it heard for the tests to
 * compare. The last test needs no scene: it parses a broken layout and checks the error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteCatalog.h"
#include "engine/resources/ContentError.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIGauge.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITooltip.h"
#include "engine/ui/UiCommands.h"
#include "engine/ui/UiRenderer.h"
#include "engine/util/ContentPaths.h"
#include "engine/util/Log.h"
#include "ui/RecordingRenderer.h"
#include "ui/UiTestSupport.h"

namespace gs::test {
namespace {

// Full path of the instantiated copy, whose name carries the "(Clone)" suffix. The cases append
// paths that start with a slash, while Gallery::At takes paths relative to the copy, without one.
const std::string kGallery = "UI Root/Camera/WidgetGallery(Clone)";

// The screen code of the sample layout: it hears the layout's messages.
class GalleryScreen : public Component {
  public:
    std::vector<std::string> heard;

    // Tooltip and pop-up messages are acted on and then still recorded by name, so a test sees
    // OnPopupClose in heard as well. OnCode returns early because it is recorded with its text, as
    // in "code GILDED-2024", and would otherwise be entered a second time by name.
    bool OnMessage(MessageId id, const MessageArg& arg) override {
        if (id == MessageId("ShowTip")) {
            Tooltip().ShowNear(*Owner().FindChild("Icon"), "Knight", "Strikes twice");
        } else if (id == MessageId("HideTip")) {
            Tooltip().Hide();
        } else if (id == MessageId("OnPopupClose")) {
            Owner().FindChild("Popup")->RequireComponent<UIPopup>().Close();
        } else if (id == MessageId("OnCode")) {
            heard.push_back("code " + std::string(arg.Get<std::string_view>()));
            return true;
        }
        heard.emplace_back(id.Text());
        return true;
    }
    // Relies on the layout having a "ToolTip" child with a UITooltip on it.
    UITooltip& Tooltip() const { return *Owner().FindChild("ToolTip")->GetComponent<UITooltip>(); }
};

// The content root must be set before Load, whose path is relative to it, and the component types
// registered before the layout naming them is read. This runs anew for each Gallery test, so both
// calls are repeated within one process.
PrefabRef GalleryTemplate() {
    ContentPaths::SetContentRoot(std::string(GS_SOURCE_DIR) + "/content");
    RegisterUiComponents();
    return Resources::Load("ui/Sample/WidgetGallery");
}

struct Gallery : UiWorld {
    GameObject& camera = Object("Camera");
    GameObject& gallery = GalleryTemplate()->Instantiate(world, &camera);
    // Added after the layout is instantiated, on the copy's top object, so that FindChild finds
    // the layout's parts from Owner().
    GalleryScreen& screen = gallery.AddComponent<GalleryScreen>();

    Gallery() { world.StepFixed(); }  // the layout's grid and scroll view start
    GameObject& At(const std::string& path) const { return *gallery.FindChild(path); }
};

// The cases depend on their order. ShopPage is refused as inactive only because ShopTab is pressed
// last; that press switches the pages, so the same path gets a different answer after the loop.
// Only the presses on OkButton and Row5 leave a message in heard.
TEST_F(Gallery, PressByPathActsAsATapOrSaysWhyNot) {
    struct Case {
        std::string path;
        bool ok;
        std::string answer;
    };
    const Case cases[] = {
        {"/OkButton", true, ""},
        {"/List/Rows/Row5", true, ""},  // scrolled out of view: pressing by path still works
        {"/LockedButton", false, "'" + kGallery + "/LockedButton' is disabled"},
        {"/Title", false, "'" + kGallery + "/Title' has no enabled button or toggle"},
        {"/Pages/ShopPage", false, "'" + kGallery + "/Pages/ShopPage' is not active"},
        {"/Nowhere", false, "no object at '" + kGallery + "/Nowhere'"},
        {"/Tabs/ShopTab", true, ""},
    };
    for (const Case& c : cases) {
        const UiCommandResult result = PressAtPath(world, kGallery + c.path);
        EXPECT_EQ(result.ok, c.ok) << c.path;
        EXPECT_EQ(result.text, c.answer) << c.path;
    }
    EXPECT_EQ(screen.heard, (std::vector<std::string>{"OnOk", "OnPaladin"}));
    EXPECT_TRUE(At("Pages/ShopPage").ActiveSelf());
    EXPECT_FALSE(At("Pages/SoldierPage").ActiveSelf());
    EXPECT_EQ(PressAtPath(world, kGallery + "/Pages/ShopPage").text,
              "'" + kGallery + "/Pages/ShopPage' has no enabled button or toggle");
}

TEST_F(Gallery, LabelTextByPath) {
    // The text comes back as written, colour tags included.
    EXPECT_EQ(LabelTextAtPath(world, kGallery + "/Title").text, "[ffbb00]Widget[-] gallery");
    EXPECT_EQ(LabelTextAtPath(world, kGallery + "/ToolTip/Title").ok, true)
        << "hidden labels are read too";
    EXPECT_EQ(LabelTextAtPath(world, kGallery + "/OkButton").text,
              "'" + kGallery + "/OkButton' has no label");
    EXPECT_FALSE(LabelTextAtPath(world, kGallery + "/Gone").ok);
}

// Checks that values written in the layout file arrive in the components, and that the grid and
// scroll view have worked out theirs. The latter depends on the step taken in the fixture's
// constructor.
TEST_F(Gallery, LayoutFieldsReachTheWidgets) {
    const UISprite* lifeFill = At("LifeGauge").RequireComponent<UIGauge>().Foreground();
    ASSERT_NE(lifeFill, nullptr);
    EXPECT_EQ(lifeFill->FillAmount(), 0.75f);
    EXPECT_EQ(At("List").RequireComponent<UIScrollView>().MaxOffset(), 176);
    EXPECT_EQ(At("List/Rows/Row3").LocalPosition(), (Vec3{0, -300, 0}))
        << "the grid laid its rows out";
    EXPECT_EQ(At("CodeInput/Text").RequireComponent<UILabel>().Text(), "Gift code");
}

TEST_F(Gallery, HoldingTheIconShowsItsTooltipInsideTheScreen) {
    // The button is held down, not tapped, because the tooltip goes away on release. Centred on
    // this x, a frame 360 wide would begin at -260 - 180 = -440, beyond the screen's left edge at
    // -360, so it has to be pushed right.
    Down({-260, -20});
    const UITooltip& tooltip = screen.Tooltip();
    ASSERT_TRUE(tooltip.IsShown());
    const UILabel* title = tooltip.Title();
    const UILabel* description = tooltip.Description();
    ASSERT_TRUE(title != nullptr && description != nullptr);
    EXPECT_EQ(title->Text(), "Knight");
    EXPECT_EQ(description->Text(), "Strikes twice");
    // 60 above the icon, pushed right so its 360-wide frame clears the left edge by 8.
    EXPECT_EQ(At("ToolTip").LocalPosition(), (Vec3{-360 + 8 + 180, 40, 0}));
    Up({-260, -20});
    EXPECT_FALSE(tooltip.IsShown());
}

TEST_F(Gallery, OpenPopupShieldsTheScreenUntilItCloses) {
    auto& popup = *At("Popup").GetComponent<UIPopup>();
    popup.Open();
    // A fixed step is 1/30 s, so 9 steps give the opening animation 0.3 s to reach full scale.
    world.StepFixed(9);
    EXPECT_EQ(At("Popup/Window").LocalScale(), (Vec2{1, 1}));
    Tap({-170, 440});  // the OK button, under the pop-up's shield
    Tap({0, -140});    // the pop-up's close button
    // A single entry proves both taps: the OK button heard nothing, and the close button's message
    // reached the screen, which closes the pop-up.
    EXPECT_EQ(screen.heard, (std::vector<std::string>{"OnPopupClose"}));
    // 11 steps are about 0.37 s, just short of the 0.4 s, and the twelfth reaches it. Until then
    // the closing pop-up stays active.
    world.StepFixed(11);
    EXPECT_TRUE(At("Popup").ActiveSelf());
    world.StepFixed(1);
    EXPECT_FALSE(At("Popup").ActiveSelf()) << "hidden 0.4 s after closing";
    Tap({-170, 440});
    EXPECT_EQ(screen.heard.back(), "OnOk");
}

// The tap selects the field first, since typed text goes only to a selected one.
TEST_F(Gallery, TypedCodeIsSubmittedToTheScreen) {
    Tap({0, 120});
    events.Text("GILDED-2024");
    events.Key(UiKey::Enter);
    EXPECT_EQ(screen.heard, (std::vector<std::string>{"code GILDED-2024"}));
}

TEST_F(Gallery, DrawsWithTheGamesOwnSprites) {
    SpriteCatalog art;
    art.LoadFolder(std::string(GS_SOURCE_DIR) + "/content/art");
    RecordingRenderer renderer;
    UiRenderer ui(art);
    // The log is shared by the whole process. Clearing it after the art is loaded and just before
    // drawing leaves only what the drawing itself reports.
    Log::Clear();
    renderer.BeginFrame();
    ui.Draw(renderer, root);
    renderer.EndFrame();
    EXPECT_EQ(Log::All(), std::vector<std::string>{}) << "every sprite the layout names exists";
    EXPECT_GT(renderer.LastFrame().drawn, 20u);
}

TEST(UiLayoutErrors, NameTheFileThePlaceAndTheField) {
    // No fixture has done this here, and UILabel must be known for the parser to get as far as
    // checking its fields.
    RegisterUiComponents();
    try {
        Prefab::Parse(
            R"({ "children": [ { "name": "Gold", "components": [ { "type": "UILabel", "fields": { "colour": [1, 0, 0] } } ] } ] })",
            "ui/Broken");
        FAIL() << "the misspelt field was accepted";
    } catch (const ContentError& error) {
        // The message gives the file name with ".json" added, then the place as a path of keys and
        // zero-based indices, then the field and its component type.
        EXPECT_EQ(std::string(error.what()),
                  "ui/Broken.json: /children/0/components/0/fields/colour: unknown field "
                  "\"colour\" of UILabel");
    }
}

}  // namespace
}  // namespace gs::test
