#pragma once
// ShownText: a label text built again only when one of its inputs changed, or when the label was
// changed by someone else since (its revision moved on). The label then shows exactly what
// building the text on every refresh would show, at the cost of comparing the inputs.
#include <cstdint>

#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "engine/util/SameInputs.h"

namespace gs {

template <class... Input>
class ShownText {
  public:
    // Sets the label's text to `build()` unless it still shows the text built from `inputs`.
    template <class Build>
    void Show(const ComponentRef<UILabel>& label, Build&& build, const Input&... inputs) {
        UILabel* target = label.Get();
        if (target == nullptr || built_.Holds(label, target->Revision(), inputs...)) return;
        target->SetText(build());
        built_.Keep(label, target->Revision(), inputs...);
    }

  private:
    SameInputs<ComponentRef<UILabel>, uint64_t, Input...> built_;  // label, its revision, inputs
};

}  // namespace gs
