/*
 * Finds the region to repaint after a scene change by comparing each drawn control with what was
 * recorded when it was last drawn. State::Of snapshots the fields that drawing depends on, and
 * matches compares them in place. takeChanges keeps a hash from each control's address to its last
 * state and painted rect, and adds the old and new rects of anything that differs.
 */
#include "qt/paint_tracker.h"

#include "scene/form.h"

namespace quillon {

PaintTracker::State PaintTracker::State::Of(const Control& control) {
    return {.left = control.left(),
            .top = control.top(),
            .width = control.width(),
            .height = control.height(),
            .visible = control.visible(),
            .stretch = control.stretch(),
            .checked = control.checked(),
            .enabled = control.enabled(),
            .centred = control.centred(),
            .picture = control.picture(),
            .tag = control.tag(),
            .fontSize = control.fontSize(),
            .colour = control.foreColor(),
            .zOrder = control.zOrder(),
            .caption = control.caption()};
}

// The same comparison as `==` with a fresh state, without copying the caption.
bool PaintTracker::State::matches(const Control& control) const {
    return left == control.left() && top == control.top() && width == control.width() &&
           height == control.height() && visible == control.visible() &&
           stretch == control.stretch() && checked == control.checked() &&
           enabled == control.enabled() && centred == control.centred() &&
           picture == control.picture() && tag == control.tag() && fontSize == control.fontSize() &&
           colour == control.foreColor() && zOrder == control.zOrder() &&
           caption == control.caption();
}

QRegion PaintTracker::takeChanges(const Form& form, QPoint origin, const PaintedRect& paintedRect) {
    // When the origin moves, every control placed from it moves with it.
    const bool moved = origin != m_origin;
    m_origin = origin;
    QRegion changed;
    for (const Control& control : form.controls()) {
        // Real widgets stand for these and repaint themselves.
        if (control.kind() == ControlKind::TextLine || control.kind() == ControlKind::ListBox)
            continue;
        const auto before = m_drawn.find(&control);
        // An unchanged control is skipped only when the origin stayed put; after a move, every
        // control is measured again.
        if (before != m_drawn.end() && !moved && before->state.matches(control))
            continue;
        // A hidden control paints nothing, so its pictures and text need not be measured yet.
        Drawn now{.state = State::Of(control),
                  .rect = control.visible() ? paintedRect(control) : QRect()};
        // A control seen for the first time adds only its new rect, and only when it is visible; a
        // hidden one is recorded with an empty rect.
        if (before == m_drawn.end()) {
            if (now.state.visible)
                changed += now.rect;
            m_drawn.insert(&control, std::move(now));
            continue;
        }
        // Reached after an origin move too; a control whose state and painted rect both came out
        // the same needs no repaint.
        if (before->state == now.state && before->rect == now.rect)
            continue;
        // Both rects go into the region, so a control that moved from (0,0,10,10) to (20,0,10,10)
        // repaints both squares and leaves nothing stale behind.
        if (before->state.visible)
            changed += before->rect;
        if (now.state.visible)
            changed += now.rect;
        *before = std::move(now);
    }
    return changed;
}

} // namespace quillon
