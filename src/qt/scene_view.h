#pragma once

#include "app/input_router.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillon {

class FormWindow;
class PictureStore;
class Scene;

// Shows every form of a scene as a top-level window. It never polls: whoever runs the event
// loop calls sync(), which repaints only when the scene's revision has moved.
class SceneView : public QObject {
    Q_OBJECT

public:
    SceneView(const Scene& scene, PictureStore& pictures);
    ~SceneView() override;

    void sync();
    // What to do when the user closes the main window.
    void setMainCloseHandler(std::function<void()> handler);
    // The window of the form with this name, or null.
    FormWindow* window(const std::string& formName) const;

signals:
    void pointer(const QString& formName, const QString& controlName, const PointerEvent& event);
    void key(const QString& formName, int keyCode, int shift);
    void textEdited(const QString& formName, const QString& controlName, const QString& text);
    void controlDragged(const QString& formName, const QString& controlName, int dx, int dy);
    void windowStateChanged(const QString& formName, bool minimised);
    void controlKey(const QString& formName, const QString& controlName, int keyCode, int shift,
                    int cursor);
    void focusChanged(const QString& formName, const QString& controlName, bool hasFocus);

private:
    const Scene& m_scene;
    std::vector<std::unique_ptr<FormWindow>> m_windows;
    FormWindow* m_mainWindow = nullptr;
    bool m_synced = false;
    std::uint64_t m_revision = 0;
};

} // namespace quillon
