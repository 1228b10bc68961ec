/*
 * Keeps a window's state and owns its controls. The constructor registers the form with the scene,
 * and every setter that changes something touches the scene so the view repaints. Loading and
 * visibility are tied: showing a window loads it, and unloading it hides it.
 */
#include "scene/form.h"

#include "scene/scene.h"

namespace quillon {

Form::Form(Scene& scene, std::string name, int width, int height)
    : m_scene(scene), m_name(std::move(name)), m_width(width), m_height(height) {
    scene.registerForm(*this);
}

void Form::changed() {
    m_scene.touch();
}

// The controls live in a deque, whose emplace_back never moves the elements already there. That is
// why the Control references held by subclasses stay valid as more controls are added.
Control& Form::add(ControlKind kind, std::string name) {
    return m_controls.emplace_back(m_scene, kind, std::move(name));
}

// Uses the form's size at the time of the call, so a later setGeometry on the form does not resize
// the background.
Control& Form::addBackground(int picture) {
    Control& background = add(ControlKind::Image, "Background");
    background.setGeometry(0, 0, m_width, m_height);
    background.setStretch(true);
    background.setPicture(picture);
    background.sendToBack();
    return background;
}

// setLoaded(false) calls setVisible(false), and setVisible(true) calls setLoaded(true). Neither of
// those calls goes back to the other, so the pair never recurses.
void Form::setLoaded(bool loaded) {
    if (!loaded)
        setVisible(false);
    if (loaded != m_loaded) {
        m_loaded = loaded;
        changed();
    }
}

void Form::setVisible(bool visible) {
    if (visible)
        setLoaded(true);
    if (visible != m_visible) {
        m_visible = visible;
        changed();
    }
}

void Form::setGeometry(int left, int top, int width, int height) {
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    changed();
}

void Form::setShapePicture(int picture) {
    if (picture != m_shapePicture) {
        m_shapePicture = picture;
        changed();
    }
}

// The request count rises even when the same control is asked for again, so the view sees each
// request.
void Form::setFocusTo(std::string control) {
    m_focusControl = std::move(control);
    ++m_focusRequests;
    changed();
}

// Example: an owner at left 100 and 800 wide, with this form 280 wide, gives 100 + (800 - 280) / 2
// = 360. A window wider than its owner gets a negative offset.
void Form::centreOver(const Form& owner) {
    setGeometry(owner.left() + (owner.width() - m_width) / 2,
                owner.top() + (owner.height() - m_height) / 2, m_width, m_height);
}

void Form::setCaption(std::string caption) {
    if (caption != m_caption) {
        m_caption = std::move(caption);
        changed();
    }
}

void Form::setTopmost(bool topmost) {
    if (topmost != m_topmost) {
        m_topmost = topmost;
        changed();
    }
}

void Form::setOpacity(int alpha) {
    if (alpha != m_opacity) {
        m_opacity = alpha;
        changed();
    }
}

void Form::raise() {
    ++m_raiseCount;
    changed();
}

void Form::setWindowState(WindowState state) {
    if (state != m_state) {
        m_state = state;
        changed();
    }
}

} // namespace quillon
