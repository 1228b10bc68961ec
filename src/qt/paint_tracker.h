#pragma once

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <string>

namespace quillon {

class Control;
class Form;

// What the view last drew of each control of a form, so that a change of the scene repaints
// only where something changed: where changed controls were, and where they are now.
class PaintTracker {
public:
    using PaintedRect = std::function<QRect(const Control&)>;

    // The region that differs from what was drawn, and takes the form as drawn from now on.
    // Controls are placed relative to `origin`; `paintedRect` is asked only for controls that
    // changed, since measuring a label's text is costly and most syncs change one control.
    QRegion takeChanges(const Form& form, QPoint origin, const PaintedRect& paintedRect);
    // Where the control draws as of the last changes taken; empty for one never seen or hidden.
    QRect drawnRect(const Control& control) const { return m_drawn.value(&control).rect; }

private:
    // Everything of a control that its drawing depends on.
    struct State {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        bool visible = false;
        bool stretch = false;
        bool checked = false;
        bool enabled = false;
        bool centred = false;
        int picture = 0;
        int tag = 0;
        int fontSize = 0;
        std::uint32_t colour = 0;
        std::int64_t zOrder = 0;
        std::string caption;

        static State Of(const Control& control);
        bool matches(const Control& control) const;
        bool operator==(const State&) const = default;
    };
    struct Drawn {
        State state;
        QRect rect;
    };

    QHash<const Control*, Drawn> m_drawn;
    QPoint m_origin;
};

} // namespace quillon
