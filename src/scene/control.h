#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

class Scene;

enum class ControlKind { Image, Label, ListBox, TextLine, OptionButton, WebPanel };

// One control of a form, placed by explicit coordinates in its form's pixels. Every change
// goes through a setter, which bumps the scene revision so the view knows to repaint.
class Control {
public:
    static constexpr int kNoPicture = -1;

    Control(Scene& scene, ControlKind kind, std::string name);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return m_kind; }
    const std::string& name() const { return m_name; }

    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void move(int left, int top);
    void setGeometry(int left, int top, int width, int height);
    void setLeft(int left) { move(left, m_top); }
    void setTop(int top) { move(m_left, top); }
    void setSize(int width, int height);

    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    int picture() const { return m_picture; }
    void setPicture(int picture);
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int points);
    std::uint32_t foreColor() const { return m_foreColor; }
    void setForeColor(std::uint32_t rgb);
    // Labels: each line of the caption centred in the label instead of starting at its left.
    bool centred() const { return m_centred; }
    void setCentred(bool centred);

    // Bring-to-front gives the control a new highest z-order in the scene, send-to-back a new
    // lowest.
    std::int64_t zOrder() const { return m_zOrder; }
    void bringToFront();
    void sendToBack();

    int tag() const { return m_tag; }
    void setTag(int tag);

    // List boxes.
    const std::vector<std::string>& items() const { return m_items; }
    void addItem(std::string item);
    void clearItems();
    int topIndex() const { return m_topIndex; }
    void setTopIndex(int index);
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);

    // Option buttons.
    bool checked() const { return m_checked; }
    void setChecked(bool checked);

private:
    void changed();

    Scene& m_scene;
    ControlKind m_kind;
    std::string m_name;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    int m_picture = kNoPicture;
    bool m_stretch = false;
    std::string m_caption;
    int m_fontSize = 9;
    std::uint32_t m_foreColor = 0;
    bool m_centred = false;
    std::int64_t m_zOrder = 0;
    int m_tag = 0;
    std::vector<std::string> m_items;
    int m_topIndex = 0;
    int m_selectedIndex = -1;
    bool m_checked = false;
};

} // namespace quillon
