/*
 * Messages are sent by id with one loosely typed argument, and the tests follow them from
 * SendMessage or SendToAll into each component's OnMessage. A handler returns true for an id it
 * knows, and the sender learns whether there was such a handler. The cases check who hears a
 * message, how arguments convert or fail to, and that delivery goes on when a handler destroys its
 * own object.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/World.h"

namespace gs {
namespace {

// A game-side struct the engine knows nothing about.
struct Damage {
    int amount = 0;
};

const MessageId kSetDamage{"SetDamage"};
const MessageId kSetFloor{"SetFloor"};
const MessageId kSet{"Set"};

// Handles SetDamage and SetFloor, like a game base class routing ids to typed operations.
class Unit : public Component {
  public:
    int damageTaken = 0;
    int floor = 0;
    bool OnMessage(MessageId id, const MessageArg& arg) override {
        if (id == kSetDamage) {
            // The amounts add up, so a message delivered twice would show as 14 instead of 7.
            damageTaken += arg.Get<Damage>().amount;
            return true;
        }
        if (id == kSetFloor) {
            floor = arg.Get<int>();
            return true;
        }
        // Unknown ids must give false, since SendMessage reports from these results whether the
        // message was handled.
        return false;
    }
};

class ModeControl : public Component {
  public:
    std::string mode;
    bool OnMessage(MessageId id, const MessageArg& arg) override {
        if (id != kSet) return false;
        // The view is copied into a string of its own, because the sender's text, such as a
        // temporary std::string, may be gone after the call.
        mode = std::string(arg.Get<std::string_view>());
        return true;
    }
};

class Bystander : public Component {};

TEST(Messages, ReachEveryHandlerOnTheObjectAndNothingElse) {
    World world;
    GameObject& object = world.CreateObject("unit");
    Unit& a = object.AddComponent<Unit>();
    object.AddComponent<Bystander>();
    Unit& b = object.AddComponent<Unit>();
    b.SetEnabled(false);  // disabled components still hear messages
    GameObject& other = world.CreateObject("other");
    Unit& elsewhere = other.AddComponent<Unit>();

    EXPECT_TRUE(object.SendMessage(kSetDamage, Damage{7}));
    EXPECT_EQ(a.damageTaken, 7);
    EXPECT_EQ(b.damageTaken, 7);
    EXPECT_EQ(elsewhere.damageTaken, 0);
    // Neither Unit nor Bystander knows this id, so nobody handles it and the sender gets false.
    EXPECT_FALSE(object.SendMessage(MessageId("HealRate"), 1.5));
}

TEST(Messages, InactiveObjectsIgnoreThem) {
    World world;
    GameObject& object = world.CreateObject("unit");
    Unit& unit = object.AddComponent<Unit>();
    object.SetActive(false);
    EXPECT_FALSE(object.SendMessage(kSetFloor, 3));
    EXPECT_EQ(unit.floor, 0);
}

TEST(Messages, NumbersConvertAndTextArrivesAsStringView) {
    World world;
    GameObject& object = world.CreateObject("ModeControl");
    Unit& unit = object.AddComponent<Unit>();
    ModeControl& control = object.AddComponent<ModeControl>();
    // The handler asks for an int, so the float 4.0 has to be converted on the way.
    object.SendMessage(kSetFloor, 4.0f);
    EXPECT_EQ(unit.floor, 4);
    object.SendMessage(kSet, "GameMode");
    EXPECT_EQ(control.mode, "GameMode");
    object.SendMessage(kSet, std::string("TitleMode"));
    EXPECT_EQ(control.mode, "TitleMode");
}

TEST(Messages, WrongArgumentTypeIsReported) {
    // Text that looks like a number is still text: "7" does not turn into 7.
    const MessageArg text("7");
    EXPECT_THROW(text.Get<int>(), MessageArgError);
    const MessageArg number(7);
    EXPECT_THROW(number.Get<Damage>(), MessageArgError);
    EXPECT_FALSE(MessageArg().Is<int>());
    EXPECT_TRUE(MessageArg().Empty());
}

TEST(Messages, HandlerMayDestroyAndDeactivateSafely) {
    World world;
    GameObject& object = world.CreateObject("unit");
    struct Dier : Component {
        bool OnMessage(MessageId, const MessageArg&) override {
            // The destruction waits for the end of the frame, but the deactivation acts at once,
            // in the middle of the delivery. An inactive object takes no new messages, yet the one
            // under way must go on.
            GetWorld().Destroy(Owner());
            Owner().SetActive(false);
            return true;
        }
    };
    object.AddComponent<Dier>();
    // Added after Dier, so the message gets here only when the object has already been marked and
    // switched off.
    Unit& after = object.AddComponent<Unit>();
    EXPECT_TRUE(object.SendMessage(kSetFloor, 2));
    EXPECT_EQ(after.floor, 2);  // the message still reaches the remaining handlers
    ObjectRef ref = object;
    world.StepFixed();
    EXPECT_FALSE(ref);
}

TEST(Messages, SendToAllReachesEveryActiveObject) {
    World world;
    Unit& first = world.CreateObject("a").AddComponent<Unit>();
    GameObject& hidden = world.CreateObject("b");
    Unit& second = hidden.AddComponent<Unit>();
    hidden.SetActive(false);
    world.SendToAll(kSetFloor, 9);
    EXPECT_EQ(first.floor, 9);
    EXPECT_EQ(second.floor, 0);
}

}  // namespace
}  // namespace gs
