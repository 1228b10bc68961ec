#pragma once

#include <memory>
#include <string>

namespace quillon {

class PropComponent;

// Loads the prop plug-in component from its shared library.
class PluginHost {
public:
    virtual ~PluginHost() = default;
    virtual bool fileExists(const std::string& path) const = 0;
    // The component of the given class from the library at `path`, or null when the library
    // cannot be loaded or does not make it. The library stays loaded while the component lives.
    virtual std::shared_ptr<PropComponent> createComponent(const std::string& path,
                                                           const std::string& className) = 0;
};

} // namespace quillon
