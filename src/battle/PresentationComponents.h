#pragma once
// Registers the component types of the battle's presentation services and drops under the names
// templates use ("CCoinDrop", "CInactiveTimer", ...).
namespace gs {

void RegisterPresentationComponents();

}  // namespace gs
