/*
 * Holds one control's state and tells its scene about each change. Every setter stores its value
 * and calls changed(), which touches the scene. Most setters return early when the value is the
 * same, so the revision moves only on real edits.
 */
#include "scene/control.h"

#include "scene/scene.h"

namespace quillon {

// Each control takes the scene's next z-order when it is built, the same call bringToFront uses,
// so a later-built control starts above earlier ones.
Control::Control(Scene& scene, ControlKind kind, std::string name)
    : m_scene(scene), m_kind(kind), m_name(std::move(name)), m_zOrder(scene.nextZOrder()) {}

void Control::changed() {
    m_scene.touch();
}

void Control::move(int left, int top) {
    if (left == m_left && top == m_top)
        return;
    m_left = left;
    m_top = top;
    changed();
}

// Goes through move and then setSize, so a change of both place and size touches the scene twice;
// when nothing differs, neither call touches it.
void Control::setGeometry(int left, int top, int width, int height) {
    move(left, top);
    setSize(width, height);
}

void Control::setSize(int width, int height) {
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    changed();
}

void Control::setVisible(bool visible) {
    if (visible != m_visible) {
        m_visible = visible;
        changed();
    }
}

void Control::setEnabled(bool enabled) {
    if (enabled != m_enabled) {
        m_enabled = enabled;
        changed();
    }
}

void Control::setPicture(int picture) {
    if (picture != m_picture) {
        m_picture = picture;
        changed();
    }
}

void Control::setCentred(bool centred) {
    if (centred != m_centred) {
        m_centred = centred;
        changed();
    }
}

void Control::setStretch(bool stretch) {
    if (stretch != m_stretch) {
        m_stretch = stretch;
        changed();
    }
}

void Control::setCaption(std::string caption) {
    if (caption != m_caption) {
        m_caption = std::move(caption);
        changed();
    }
}

void Control::setFontSize(int points) {
    if (points != m_fontSize) {
        m_fontSize = points;
        changed();
    }
}

void Control::setForeColor(std::uint32_t rgb) {
    if (rgb != m_foreColor) {
        m_foreColor = rgb;
        changed();
    }
}

// Unlike the plain setters, these two always touch the scene, even when the control is already at
// the front or the back.
void Control::bringToFront() {
    m_zOrder = m_scene.nextZOrder();
    changed();
}

void Control::sendToBack() {
    m_zOrder = m_scene.backZOrder();
    changed();
}

// The tag is stored without touching the scene, so changing only the tag never asks the view to
// repaint.
void Control::setTag(int tag) {
    m_tag = tag;
}

void Control::addItem(std::string item) {
    m_items.push_back(std::move(item));
    changed();
}

// Clearing also moves the scroll back to the top and drops the selection to -1. An already empty
// list returns before touching anything and leaves its top and selection indexes as they were.
void Control::clearItems() {
    if (m_items.empty())
        return;
    m_items.clear();
    m_topIndex = 0;
    m_selectedIndex = -1;
    changed();
}

void Control::setTopIndex(int index) {
    if (index != m_topIndex) {
        m_topIndex = index;
        changed();
    }
}

void Control::setSelectedIndex(int index) {
    if (index != m_selectedIndex) {
        m_selectedIndex = index;
        changed();
    }
}

void Control::setChecked(bool checked) {
    if (checked != m_checked) {
        m_checked = checked;
        changed();
    }
}

} // namespace quillon
