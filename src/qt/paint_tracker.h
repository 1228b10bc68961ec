#pragma once

#include <QHash>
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
    QRegion takeChanges(const Form& form, const PaintedRect& paintedRect);
    // Where the control draws as of the last changes taken; empty for one never seen.
    QRect drawnRect(const Control& control) const { return m_drawn.value(&control).rect; }

private:
    struct Drawn {
        QRect rect;
        bool visible = false;
        bool stretch = false;
        bool checked = false;
        bool enabled = false;
        int picture = 0;
        int fontSize = 0;
        std::uint32_t colour = 0;
        std::int64_t zOrder = 0;
        std::string caption;
        bool operator==(const Drawn&) const = default;
    };

    QHash<const Control*, Drawn> m_drawn;
};

} // namespace quillon
