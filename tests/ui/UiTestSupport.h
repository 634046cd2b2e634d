#pragma once
// A UI root in a fresh world, with helpers to build widgets and to press the screen at points
// given in the root's space (design pixels from the screen centre).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/resources/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UiComponents.h"

namespace gs::test {

struct UiWorld : ::testing::Test {
    UiWorld() { RegisterUiComponents(); }

    World world;
    GameObject& rootObject = world.CreateObject("UI Root");
    UIRoot& root = rootObject.AddComponent<UIRoot>();
    UIEventSystem& events = root.Events();

    // An object under `parent` (the root when null) at a local position.
    GameObject& Object(const std::string& name, GameObject* parent = nullptr, Vec3 position = {}) {
        GameObject& object = world.CreateObject(name, parent != nullptr ? parent : &rootObject);
        object.SetLocalPosition(position);
        return object;
    }
    // A widget of type W (UIWidget, UISprite, UILabel) with a size and depth on a new object.
    template <class W = UIWidget>
    W& AddWidget(GameObject& object, Vec2 size, int depth = 0) {
        W& widget = object.AddComponent<W>();
        widget.size = size;
        widget.depth = depth;
        return widget;
    }

    // An object tree made from layout text, under `parent` (the root when null).
    GameObject& Build(std::string_view layout, GameObject* parent = nullptr) {
        return Prefab::Parse(layout, "ui/Test/Inline")
            ->Instantiate(world, parent != nullptr ? parent : &rootObject);
    }

    PointF Screen(PointF ui) const { return root.Camera().WorldToScreen(ui); }
    void Down(PointF ui, int pointer = 0) { events.PointerDown(pointer, Screen(ui)); }
    void Move(PointF ui, int pointer = 0) { events.PointerMove(pointer, Screen(ui)); }
    void Up(PointF ui, int pointer = 0) { events.PointerUp(pointer, Screen(ui)); }
    void Tap(PointF ui) {
        Down(ui);
        Up(ui);
    }
    // A press that travels from `from` to `to` in `steps` moves, then lets go.
    void Swipe(PointF from, PointF to, int steps = 4) {
        Down(from);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        Up(to);
    }
};

}  // namespace gs::test
