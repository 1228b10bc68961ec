/*
 * Builds one FormWindow for each form of the scene and passes each window's input signals on
 * through the view's own signals of the same name. sync() repaints all the windows together when
 * it finds the scene's revision has changed. The main form's window is kept aside for its close
 * handler, and any window can be found by its object name.
 */
#include "qt/scene_view.h"

#include "qt/form_window.h"
#include "qt/picture_store.h"
#include "scene/scene.h"

namespace quillon {

SceneView::SceneView(const Scene& scene, PictureStore& pictures) : m_scene(scene) {
    pictures.useSupplied(scene.supplied);
    for (const Form* form : scene.forms()) {
        // Only the main form's window gets the main form's Pic1; every other window is given null.
        const bool main = form == &scene.mainForm;
        auto window =
            std::make_unique<FormWindow>(*form, main ? &scene.mainForm.Pic1 : nullptr, pictures);
        // Signal-to-signal connections, so a window's event reaches listeners with the same
        // arguments.
        connect(window.get(), &FormWindow::pointer, this, &SceneView::pointer);
        connect(window.get(), &FormWindow::key, this, &SceneView::key);
        connect(window.get(), &FormWindow::textEdited, this, &SceneView::textEdited);
        connect(window.get(), &FormWindow::controlDragged, this, &SceneView::controlDragged);
        connect(window.get(), &FormWindow::windowStateChanged, this,
                &SceneView::windowStateChanged);
        connect(window.get(), &FormWindow::controlKey, this, &SceneView::controlKey);
        connect(window.get(), &FormWindow::focusChanged, this, &SceneView::focusChanged);
        if (main)
            m_mainWindow = window.get();
        m_windows.push_back(std::move(window));
    }
}

SceneView::~SceneView() = default;

void SceneView::sync() {
    // m_synced makes the first call repaint even while the revision still equals its starting
    // value of 0.
    if (m_synced && m_scene.revision() == m_revision)
        return;
    m_synced = true;
    m_revision = m_scene.revision();
    for (const auto& window : m_windows)
        window->syncWithForm();
}

void SceneView::setMainCloseHandler(std::function<void()> handler) {
    if (m_mainWindow)
        m_mainWindow->setCloseRequestHandler(std::move(handler));
}

FormWindow* SceneView::window(const std::string& formName) const {
    const QString name = QString::fromStdString(formName);
    // A linear search by object name, in which the first match wins.
    for (const auto& window : m_windows)
        if (window->objectName() == name)
            return window.get();
    return nullptr;
}

} // namespace quillon
