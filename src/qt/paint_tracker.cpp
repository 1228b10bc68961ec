#include "qt/paint_tracker.h"

#include "scene/form.h"

namespace quillon {

QRegion PaintTracker::takeChanges(const Form& form, const PaintedRect& paintedRect) {
    QRegion changed;
    for (const Control& control : form.controls()) {
        // Real widgets stand for these and repaint themselves.
        if (control.kind() == ControlKind::TextLine || control.kind() == ControlKind::ListBox)
            continue;
        Drawn now{.rect = paintedRect(control),
                  .visible = control.visible(),
                  .stretch = control.stretch(),
                  .checked = control.checked(),
                  .enabled = control.enabled(),
                  .picture = control.picture(),
                  .fontSize = control.fontSize(),
                  .colour = control.foreColor(),
                  .zOrder = control.zOrder(),
                  .caption = control.caption()};
        const auto before = m_drawn.find(&control);
        if (before == m_drawn.end()) {
            if (now.visible)
                changed += now.rect;
            m_drawn.insert(&control, std::move(now));
            continue;
        }
        if (*before == now)
            continue;
        if (before->visible)
            changed += before->rect;
        if (now.visible)
            changed += now.rect;
        *before = std::move(now);
    }
    return changed;
}

} // namespace quillon
