/*
 * Declares the plugin host that checks for files and loads components from shared libraries
 * through Qt.
 */
#pragma once

#include "platform/plugin_host.h"

namespace quillon {

class QtPluginHost : public PluginHost {
public:
    bool fileExists(const std::string& path) const override;
    std::shared_ptr<PropComponent> createComponent(const std::string& path,
                                                   const std::string& className) override;
};

} // namespace quillon
