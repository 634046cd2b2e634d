/*
 * Registers woken roots in one list shared by all worlds, which Find filters by world; Above
 * ignores the list and walks up the parents instead. Awake adds a root and OnDestroy takes it out,
 * so the list holds no dead pointers.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <vector>

#include "engine/resources/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEventSystem.h"

namespace gs {
namespace {

std::vector<UIRoot*>& Roots() {
    static std::vector<UIRoot*> roots;
    return roots;
}

}  // namespace

UIRoot::UIRoot() : events_(std::make_unique<UIEventSystem>(*this)) {}

// Defined here because unique_ptr needs the complete UIEventSystem to delete it.
UIRoot::~UIRoot() = default;

void UIRoot::Fields(FieldVisitor& fields) {
    fields("designWidth", designWidth)("designHeight", designHeight);
}

OrthoCamera UIRoot::Camera() const {
    // The camera takes half the height: 640 for a design height of 1280.
    OrthoCamera camera(PointF{0, 0}, designHeight * 0.5f);
    camera.SetScreenSize(designWidth, designHeight);
    return camera;
}

void UIRoot::Awake() { Roots().push_back(this); }

void UIRoot::OnDestroy() { std::erase(Roots(), this); }

UIRoot* UIRoot::Find(const World& world) {
    for (UIRoot* root : Roots()) {
        if (&root->GetWorld() == &world) return root;
    }
    return nullptr;
}

UIRoot* UIRoot::Above(const GameObject& object) {
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        if (auto* root = node->GetComponent<UIRoot>()) return root;
    }
    return nullptr;
}

}  // namespace gs
