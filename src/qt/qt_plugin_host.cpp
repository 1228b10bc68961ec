/*
 * Loads a component library with QLibrary and calls its CreateComponent export with the class
 * name. The component is returned in a shared pointer whose deleter deletes it and then unloads
 * the library.
 */
#include "qt/qt_plugin_host.h"

#include "props/prop_component.h"

#include <QFileInfo>
#include <QLibrary>

namespace quillon {

namespace {
using CreateComponentFunction = PropComponent* (*)(const char*);
} // namespace

bool QtPluginHost::fileExists(const std::string& path) const {
    return QFileInfo(QString::fromStdString(path)).isFile();
}

std::shared_ptr<PropComponent> QtPluginHost::createComponent(const std::string& path,
                                                             const std::string& className) {
    auto library = std::make_shared<QLibrary>(QString::fromStdString(path));
    if (!library->load())
        return nullptr;
    const auto create =
        reinterpret_cast<CreateComponentFunction>(library->resolve("CreateComponent"));
    // If the export is missing or it returns null, the library is unloaded again at once and no
    // component is returned.
    PropComponent* component = create ? create(className.c_str()) : nullptr;
    if (!component) {
        library->unload();
        return nullptr;
    }
    // The component's code lives in the library, so it must go before the library does.
    return {component, [library](PropComponent* made) {
                delete made;
                library->unload();
            }};
}

} // namespace quillon
