#pragma once

#include "scene/control.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace quillon {

class Scene;

enum class WindowState { Normal, Minimised };

// A fixed-size control array with the system's indexing from 0.
template <std::size_t N> class ControlArray {
public:
    Control& operator[](std::size_t index) { return *m_members.at(index); }
    const Control& operator[](std::size_t index) const { return *m_members.at(index); }
    static constexpr std::size_t size() { return N; }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

private:
    friend class Form;
    std::array<Control*, N> m_members{};
};

// One window of the system: its place on the screen and the controls it holds.
class Form {
public:
    static constexpr int kOpaque = 255;
    // Tool and notice windows are layered, a little see-through.
    static constexpr int kLayered = 200;

    // A window of a fixed size may be given it here, so its background can be added at once.
    Form(Scene& scene, std::string name, int width = 0, int height = 0);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    const std::string& name() const { return m_name; }
    const std::deque<Control>& controls() const { return m_controls; }

    bool loaded() const { return m_loaded; }
    // Unloading also hides the window.
    void setLoaded(bool loaded);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);

    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void setGeometry(int left, int top, int width, int height);
    // Dragging: the window follows the pointer's move.
    void moveBy(int dx, int dy) { setGeometry(m_left + dx, m_top + dy, m_width, m_height); }
    // Centres this window over another one.
    void centreOver(const Form& owner);

    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption);
    bool topmost() const { return m_topmost; }
    void setTopmost(bool topmost);
    int opacity() const { return m_opacity; }
    void setOpacity(int alpha);
    WindowState windowState() const { return m_state; }
    void setWindowState(WindowState state);
    // Asks for the window to come in front of the others; the count tells the view each ask.
    void raise();
    std::uint64_t raiseCount() const { return m_raiseCount; }
    // A shaped window keeps only the pixels of this picture that differ from its top-left
    // pixel; none for a rectangular window.
    int shapePicture() const { return m_shapePicture; }
    // The text line that takes the keyboard focus when the window is activated, and now.
    const std::string& focusControl() const { return m_focusControl; }
    std::uint64_t focusRequests() const { return m_focusRequests; }
    void setFocusTo(std::string control);
    void setShapePicture(int picture);

protected:
    Control& add(ControlKind kind, std::string name);
    // A picture stretched over the whole window, under every other control; call it once the
    // window has its size.
    Control& addBackground(int picture);
    template <std::size_t N>
    void addArray(ControlArray<N>& array, ControlKind kind, const std::string& name) {
        for (std::size_t i = 0; i < N; ++i)
            array.m_members[i] = &add(kind, name + "(" + std::to_string(i) + ")");
    }

private:
    void changed();

    Scene& m_scene;
    std::string m_name;
    std::deque<Control> m_controls;
    bool m_loaded = false;
    bool m_visible = false;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    std::string m_caption;
    bool m_topmost = false;
    int m_opacity = kOpaque;
    WindowState m_state = WindowState::Normal;
    std::uint64_t m_raiseCount = 0;
    int m_shapePicture = -1;
    std::string m_focusControl;
    std::uint64_t m_focusRequests = 0;
};

} // namespace quillon
