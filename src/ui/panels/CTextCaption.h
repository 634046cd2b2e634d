#pragma once
// A fixed caption of a layout, named by its text id: the label on the same object (or the
// placeholder of its text field) shows that text in the current language each time it is shown.
#include <string>

#include "engine/scene/Component.h"

namespace gs {

class CTextCaption : public Component {
  public:
    std::string id;

    void Fields(FieldVisitor& fields) override;

  protected:
    void OnEnable() override;
};

}  // namespace gs
