#pragma once
// Declares the component operations the console may call (ComponentBindings.h).
namespace gs {

void RegisterComponentOperations();

}  // namespace gs
