/*
 * The order of component hooks is checked by letting recorders write each hook as "name.Hook" into
 * an EventLog and comparing the whole list. Awake and OnEnable come straight from adding or
 * activating, while Start, Update and LateUpdate need a StepFixed. The other cases cover what may
 * happen in between: deactivation, reparenting, destruction during a frame, handles to objects
 * that are gone, and components that join or leave the frame lists. Where a recorder is used, its
 * log is declared before the world, because locals are destroyed in reverse order and teardown
 * still writes to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/scene/World.h"

namespace gs {
namespace {

using test::AddRecorder;
using test::EventLog;
using test::Recorder;

// Runs a callback from its Update (and logs nothing itself).
class OnUpdate : public Component {
  public:
    std::function<void()> run;
    void Update() override {
        // Some tests add the component first and set the callback later or not at all, and calling
        // an empty std::function would throw.
        if (run) run();
    }
};

// Has no frame hooks at all.
class DataOnly : public Component {
  public:
    int value = 0;
};

TEST(Lifecycle, HooksRunInOrderAcrossFrames) {
    EventLog log;  // outlives the world, whose teardown still logs
    World world;
    GameObject& object = world.CreateObject("a");
    AddRecorder(object, log, "a");
    // No step has run yet, so both hooks must have come from within the adding itself.
    EXPECT_EQ(log, (EventLog{"a.Awake", "a.OnEnable"}));
    world.StepFixed();
    world.StepFixed();
    EXPECT_EQ(log, (EventLog{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                             "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, AwakeWaitsForActivationAndStartForEnable) {
    EventLog log;  // outlives the world, whose teardown still logs
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = world.CreateObject("child", &parent);
    Recorder& recorder = AddRecorder(child, log, "c");
    // Disabling before the first activation logs nothing, since the component has not been awake
    // or enabled so far.
    recorder.SetEnabled(false);
    world.StepFixed();
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    EXPECT_EQ(log, (EventLog{"c.Awake"}));  // Awake even while disabled
    recorder.SetEnabled(true);
    world.StepFixed();
    EXPECT_EQ(log, (EventLog{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST(Lifecycle, DeactivationRunsOnDisableAndReactivationOnEnableWithoutSecondStart) {
    EventLog log;  // outlives the world, whose teardown still logs
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    AddRecorder(child, log, "c");
    world.StepFixed();
    log.clear();
    // The child's own flag stays set. It is inactive only through its parent, yet its components
    // get OnDisable at once.
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    // This step must add nothing to the log: an inactive child gets neither Update nor LateUpdate.
    world.StepFixed();
    parent.SetActive(true);
    world.StepFixed();
    EXPECT_EQ(log, (EventLog{"c.OnDisable", "c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST(Lifecycle, ReparentingUnderInactiveParentDisables) {
    EventLog log;  // outlives the world, whose teardown still logs
    World world;
    GameObject& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    GameObject& object = world.CreateObject("a");
    AddRecorder(object, log, "a");
    log.clear();
    // Both moves take effect without a step, so the two hooks must come from SetParent itself.
    object.SetParent(&hidden);
    object.SetParent(nullptr);
    EXPECT_EQ(log, (EventLog{"a.OnDisable", "a.OnEnable"}));
}

TEST(Lifecycle, ComponentsWithoutFrameHooksStayOffTheFrameLists) {
    World world;
    GameObject& object = world.CreateObject("a");
    object.AddComponent<DataOnly>();
    EXPECT_EQ(world.UpdateCount(), 0u);
    object.AddComponent<OnUpdate>();
    world.StepFixed();
    EXPECT_EQ(world.UpdateCount(), 1u);
    // The component leaves the update list at once, without waiting for another step.
    object.SetActive(false);
    EXPECT_EQ(world.UpdateCount(), 0u);
}

TEST(Lifecycle, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
    EventLog log;  // outlives the world, whose teardown still logs
    World world;
    GameObject& victim = world.CreateObject("victim");
    GameObject& child = world.CreateObject("child", &victim);
    AddRecorder(child, log, "child");
    GameObject& killer = world.CreateObject("killer");
    killer.AddComponent<OnUpdate>().run = [&] { world.Destroy(victim); };
    // The plain references dangle once the step has destroyed the objects, so the checks after it
    // go through handles.
    ObjectRef victimRef = victim;
    ObjectRef childRef = child;
    world.StepFixed();
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(log.back(), "child.OnDestroy");
    // OnDisable comes right before OnDestroy, and destroying the parent brings both to the child.
    EXPECT_EQ(log[log.size() - 2], "child.OnDisable");
    // The child still updated and late-updated in the frame its parent was destroyed.
    EXPECT_NE(std::find(log.begin(), log.end(), "child.LateUpdate"), log.end());
}

TEST(Lifecycle, ObjectsStayUntilTheEndOfTheFrameAndRefsThenTurnNull) {
    World world;
    GameObject& object = world.CreateObject("a");
    ObjectRef ref = object;
    world.Destroy(object);
    world.Destroy(object);  // twice is harmless
    // Destroy only marks the object. Until the step ends the handle still resolves, and
    // IsDestroying tells the two states apart.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(object.IsDestroying());
    world.StepFixed();
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.ObjectCount(), 0u);
    // The freed slot is reused without reviving the old handle.
    GameObject& next = world.CreateObject("b");
    EXPECT_FALSE(ref);
    // The new object is reachable through a handle of its own, though the old handle stays null.
    EXPECT_EQ(ObjectRef(next).Get(), &next);
}

TEST(Lifecycle, ReachingThroughADeadHandleOrAMissingComponentThrows) {
    World world;
    GameObject& object = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child");
    child.SetParent(&object);
    DataOnly& data = object.AddComponent<DataOnly>();
    ObjectRef ref = object;
    ComponentRef<DataOnly> dataRef = &data;
    EXPECT_EQ(&object.RequireComponent<DataOnly>(), &data);
    EXPECT_EQ(dataRef->value, 0);
    // A plain try block is used because the message matters as well: it must name the object by
    // its full path, so that a failure can be traced in a large scene.
    try {
        child.RequireComponent<OnUpdate>();
        ADD_FAILURE() << "a missing component was handed out";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("parent/child"), std::string::npos)
            << error.what();
    }
    // Destroying the parent takes its DataOnly component along, so the object handle and the
    // component handle both die here.
    world.Destroy(object);
    world.StepFixed();
    EXPECT_THROW(ref->Name(), std::logic_error);
    EXPECT_THROW(*dataRef, std::logic_error);
    // A handle that never pointed at anything throws as well, just like one whose object has gone.
    EXPECT_THROW(ObjectRef()->Name(), std::logic_error);
}

TEST(Lifecycle, TimedDestroyFollowsGameTime) {
    World world;
    GameObject& object = world.CreateObject("a");
    ObjectRef ref = object;
    world.Destroy(object, 0.5);
    // With the time scale at 0 game time stands still, so 30 steps use up nothing of the half
    // second.
    world.Time().SetTimeScale(0);
    world.StepFixed(30);
    EXPECT_TRUE(ref);
    world.Time().SetTimeScale(1);
    // This fits a step of 1/30 s: 14 steps make about 0.467 s, and the 15th reaches 0.5 s.
    world.StepFixed(14);
    EXPECT_TRUE(ref);
    world.StepFixed(1);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, ComponentsAddedOrEnabledDuringUpdateStartNextFrame) {
    EventLog log;  // outlives the world, whose teardown still logs
    World world;
    GameObject& spawner = world.CreateObject("spawner");
    bool spawned = false;
    // The flag limits this to one spawn. Without it the second step would add another recorder and
    // its hooks to the log.
    spawner.AddComponent<OnUpdate>().run = [&] {
        if (spawned) return;
        spawned = true;
        AddRecorder(world.CreateObject("late"), log, "late");
    };
    world.StepFixed();
    // Awake and OnEnable ran inside the callback, but even LateUpdate, which comes later in the
    // same frame, leaves the newcomer out.
    EXPECT_EQ(log, (EventLog{"late.Awake", "late.OnEnable"}));
    world.StepFixed();
    EXPECT_EQ(log, (EventLog{"late.Awake", "late.OnEnable", "late.Start", "late.Update",
                             "late.LateUpdate"}));
}

TEST(Lifecycle, DisablingAnotherComponentMidFrameSkipsItsUpdate) {
    EventLog log;  // outlives the world, whose teardown still logs
    World world;
    GameObject& first = world.CreateObject("first");
    GameObject& second = world.CreateObject("second");
    // The disabler is added before the recorder so that its Update runs first. The other way
    // round, "s.Update" would already be in the log when the object is switched off.
    auto& disabler = first.AddComponent<OnUpdate>();
    Recorder& recorder = AddRecorder(second, log, "s");
    // This step gets Start and the first Update over with while the callback is still empty, so
    // that the log afterwards shows the disabling alone.
    world.StepFixed();
    log.clear();
    disabler.run = [&] { second.SetActive(false); };
    world.StepFixed();
    EXPECT_EQ(log, (EventLog{"s.OnDisable"}));
    EXPECT_FALSE(recorder.IsActiveAndEnabled());
}

// Replays must not depend on what left the scene before: the survivors keep their order.
TEST(Lifecycle, UpdatesAndTagListsKeepTheirOrderWhenOneLeaves) {
    EventLog log;  // outlives the world, whose teardown still logs
    World world;
    const NameId tag("Unit");
    std::vector<GameObject*> objects;
    for (const char* name : {"a", "b", "c", "d"}) {
        GameObject& object = world.CreateObject(name);
        object.SetTag(tag);
        AddRecorder(object, log, name);
        objects.push_back(&object);
    }
    world.StepFixed();
    // Taking b from the middle shows how the lists close the gap. Filling it with the last entry
    // would give a, d, c instead of a, c, d.
    objects[1]->SetActive(false);  // outside a frame
    log.clear();
    world.StepFixed();
    // Only the Update lines are kept, since their order is the point here.
    std::erase_if(log, [](const std::string& event) { return !event.ends_with(".Update"); });
    EXPECT_EQ(log, (EventLog{"a.Update", "c.Update", "d.Update"}));
    std::vector<std::string> tagged;
    for (const GameObject* object : world.FindObjectsWithTag(tag)) tagged.push_back(object->Name());
    EXPECT_EQ(tagged, (std::vector<std::string>{"a", "c", "d"}));
}

TEST(Lifecycle, WorldTeardownDisablesAndDestroysEverything) {
    // The inner scope ends the world first, so the log can still be read after the teardown.
    EventLog log;
    {
        World world;
        AddRecorder(world.CreateObject("a"), log, "a");
        log.clear();
    }
    EXPECT_EQ(log, (EventLog{"a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, NeverActivatedObjectsGetNoOnDestroy) {
    EventLog log;  // outlives the world, whose teardown still logs
    World world;
    GameObject& object = world.CreateObject("a");
    object.SetActive(false);
    // The object is already inactive, so adding the recorder does not run Awake. A component that
    // never awoke gets no OnDestroy either.
    AddRecorder(object, log, "a");
    object.SetActive(false);
    world.Destroy(object);
    world.StepFixed();
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace gs
