#include "support/recording_prop_component.h"

#include <cstring>

// A prop plug-in library for the loading tests: it makes a recording component for the
// client's class name and nothing for any other.
extern "C" __attribute__((visibility("default"))) quillon::PropComponent*
CreateComponent(const char* className) {
    if (std::strcmp(className, "PropClient.PropDll") != 0)
        return nullptr;
    auto* component = new quillon::test::RecordingPropComponent;
    component->hasChests = true;
    return component;
}
