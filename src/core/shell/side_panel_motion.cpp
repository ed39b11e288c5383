/*
 * Advances the side panel's slide by one tick. stepPanelMotion picks the outward or inward path by
 * dx, and each path moves the three buttons in a staggered chain and then snaps them. mov carries
 * the phase between calls: 1 while moving, 2 once every button is past its end, then 3 (open) or 0
 * (rest). A PanelMotion in phase 0 or 3 is left untouched.
 */
#include "core/shell/side_panel_motion.h"

namespace {

MotionTimers slideOut(PanelMotion &m, int open, int step, int buttonWidth)
{
    // With open 97 and step 20, x1 runs 20 to 100 over five ticks while the width grows to 205; x2
    // starts on the tick x1 passes 80, and x3 on the tick x2 does.
    if (m.mov == 1) {
        if (m.x1 <= open) {
            m.x1 += step;
            m.width += step;
        }
        if (m.x1 > 4 * step && m.x2 < open)
            m.x2 += step;
        if (m.x2 > 4 * step && m.x3 < open)
            m.x3 += step;
        if (m.x1 > open && m.x2 > open && m.x3 > open)
            m.mov = 2;
    }
    if (m.mov != 2)
        return {};
    if (m.x1 > open + step) {
        m.width -= step;
        m.x1 -= step;
        m.x2 -= step;
        m.x3 -= step;
        return {};
    }
    // The snap: 105 + 97 gives a width of 202, with every button at 97; the caller stops the
    // animation and starts the auto-hide.
    m.width = buttonWidth + open;
    m.x1 = m.x2 = m.x3 = open;
    m.mov = 3;
    return { true, true };
}

MotionTimers slideIn(PanelMotion &m, int open, int step, int buttonWidth)
{
    if (m.mov == 1) {
        // From 97, x1 goes 77 down to -3; x2 starts once x1 is below 17 (97 - 80), and only x3's
        // steps narrow the panel.
        if (m.x1 > 0)
            m.x1 -= step;
        if (m.x1 < open - 4 * step && m.x2 > 0)
            m.x2 -= step;
        if (m.x2 < open - 4 * step && m.x3 > 0) {
            m.x3 -= step;
            m.width -= step;
        }
        // "At most 0" rather than "below 0": a slide-in that starts before the buttons were
        // fully out reaches exactly 0 and would otherwise move for ever.
        if (m.x1 <= 0 && m.x2 <= 0 && m.x3 <= 0)
            m.mov = 2;
    }
    if (m.mov != 2 || m.x1 > 0)
        return {};
    m.x1 = m.x2 = m.x3 = 0;
    m.width = buttonWidth;
    m.mov = 0;
    return { false, true };
}

} // namespace

MotionTimers stepPanelMotion(PanelMotion &m, int open, int step, int buttonWidth)
{
    return m.dx > 0 ? slideOut(m, open, step, buttonWidth) : slideIn(m, open, step, buttonWidth);
}
