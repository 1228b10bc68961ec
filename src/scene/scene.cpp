#include "scene/scene.h"

namespace quillon {

Scene::Scene() : mainForm(*this) {}

} // namespace quillon
