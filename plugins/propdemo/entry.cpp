#include "demo_component.h"

#include <cstring>

// The client asks the library for its component by class name.
extern "C" __attribute__((visibility("default"))) quillon::PropComponent*
CreateComponent(const char* className) {
    if (className == nullptr || std::strcmp(className, "PropClient.PropDll") != 0)
        return nullptr;
    return new propdemo::DemoPropComponent;
}
