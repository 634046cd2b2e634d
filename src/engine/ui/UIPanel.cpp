/*
 * Passes the panel's depth to the field visitor.
 */
#include "engine/ui/UIPanel.h"

#include "engine/resources/FieldVisitor.h"

namespace gs {

void UIPanel::Fields(FieldVisitor& fields) { fields("depth", depth); }

}  // namespace gs
