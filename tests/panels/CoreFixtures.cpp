// The core room's test fixtures (the progress reset and the offline-reward world), built into this
// program too.
#include "core/CoreTestSupport.cpp"
#include "core/OffLineTestWorld.cpp"
