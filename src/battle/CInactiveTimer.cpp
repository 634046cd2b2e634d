#include "battle/CInactiveTimer.h"

#include "engine/resources/FieldVisitor.h"

namespace gs {

void CInactiveTimer::Fields(FieldVisitor& fields) {
    CBehaviour::Fields(fields);
    fields("inactiveTimer", inactiveTimer);
}

// The call is dropped when the object is deactivated earlier, so a reused object gets a full span.
void CInactiveTimer::OnEnable() {
    Invoke(kDoDisable, inactiveTimer, &CInactiveTimer::DoDisable,
           TaskOptions{.cancelOnDisable = true});
}

void CInactiveTimer::DoDisable() { Owner().SetActive(false); }

}  // namespace gs
