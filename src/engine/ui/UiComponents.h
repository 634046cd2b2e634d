#pragma once
// Makes the widget toolkit's components known to templates and screen layouts by their class
// names ("UILabel", "UIButton", ...). Call once at start-up, before the first layout loads.
namespace gs {

void RegisterUiComponents();

}  // namespace gs
