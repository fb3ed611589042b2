/*
 * Computes where the bar's parts go and which shades its background uses. An input change fires
 * inputChanged, which runs relayout(); that gathers the members into an Input, hands it to the
 * static layout() and stores the result before layoutChanged is sent. layout() reads nothing but
 * its argument, so it can run without an object. The colour helpers take no part in this path.
 */
#include "ActionBarSkinLogic.h"

#include "utils/Platform.h"

#include <cmath>

namespace {
// Halves upward, as the layout's whole-unit placing wants.
qreal roundHalfUp(qreal v)
{
    // Unlike std::round, a negative half also goes up: -2.5 gives -2. Negative values arise when
    // the title is taller than the room.
    return std::floor(v + 0.5);
}
} // namespace

ActionBarSkinLogic::ActionBarSkinLogic(QObject *parent)
    : QObject(parent)
    , m_ios7(Platform::isIOS7Type())
{
    connect(this, &ActionBarSkinLogic::inputChanged, this, &ActionBarSkinLogic::relayout);
}

void ActionBarSkinLogic::relayout()
{
    Input in;
    in.w = m_width;
    in.h = m_height;
    in.pl = m_pl;
    in.pr = m_pr;
    in.pt = topPadding();
    in.pb = m_pb;
    in.tl = m_tl;
    in.tr = m_tr;
    in.centered = m_centered;
    in.navVisible = m_navVisible;
    in.actVisible = m_actVisible;
    in.contentVisible = m_contentVisible;
    in.navWidth = m_navWidth;
    in.actWidth = m_actWidth;
    in.titleWidth = m_titleWidth;
    in.titleHeight = m_titleHeight;
    in.titleTextHeight = m_titleTextHeight;
    m_layout = layout(in);
    emit layoutChanged();
}

ActionBarSkinLogic::Layout ActionBarSkinLogic::layout(const Input &in)
{
    Layout out;
    const qreal g = std::max<qreal>(0, in.h - in.pt - in.pb);
    qreal nav = 0;
    qreal act = 0;
    qreal titleX = in.pl;
    qreal actionX = in.w;
    if (in.navVisible) {
        nav = in.navWidth;
        titleX += nav;
        out.navigation = QRectF(in.pl, in.pt, nav, g);
    }
    if (in.actVisible) {
        act = in.actWidth;
        actionX = in.w - act - in.pr;
        out.action = QRectF(actionX, in.pt, act, g);
    }
    qreal titleW = in.w - nav - act - in.pl - in.pr;
    // With no room left the title stays hidden, as both shown flags are still false; the side
    // areas keep their rectangles.
    if (titleW <= 0)
        return out;
    if (in.contentVisible) {
        out.titleGroupShown = true;
        out.titleGroup = QRectF(titleX, in.pt, titleW, g);
        return out;
    }

    const qreal titleY = roundHalfUp((g - in.titleHeight) / 2) + in.pt;
    if (titleW - in.tl - in.tr <= 0) {
        titleX = 0;
        titleW = 0;
    } else if (in.centered) {
        titleW = in.titleWidth;
        titleX = roundHalfUp((in.w - titleW) / 2);
        const qreal navOverlap = nav + in.tl - titleX;
        qreal actOverlap = titleX + titleW + in.tr - actionX;
        if (navOverlap > 0 && actOverlap > 0) {
            titleX = nav + in.tl;
            titleW = in.w - nav - act - in.tl - in.tr;
        } else if (navOverlap > 0 || actOverlap > 0) {
            // Example: bar 320 wide, navigation 100, action 60, title 160 with side paddings of
            // 10, bar paddings 0. The title starts at 80, overlaps navigation by 30 and moves to
            // 110; there it reaches 20 too far towards the action area, so its width drops to 140.
            if (navOverlap > 0) {
                titleX += navOverlap;
            } else {
                titleX -= actOverlap;
                titleX = std::max(titleX, nav + in.tl);
            }
            actOverlap = titleX + titleW + in.tr - actionX;
            if (actOverlap > 0)
                titleW -= actOverlap;
        }
    } else {
        titleX += in.tl;
        titleW -= in.tl + in.tr;
    }
    titleW = std::max<qreal>(0, titleW);
    out.titleDisplayShown = true;
    out.titleDisplay = QRectF(titleX, titleY, titleW, in.titleTextHeight);
    return out;
}

QColor ActionBarSkinLogic::lighten(const QColor &c, int percent)
{
    const auto up = [percent](int v) { return v + (255 - v) * percent / 100; };
    return QColor(up(c.red()), up(c.green()), up(c.blue()));
}

QList<QColor> ActionBarSkinLogic::chromeColors(const QColor &chrome, qreal alpha, bool ios7)
{
    QList<QColor> colors{lighten(chrome, 30), lighten(chrome, 10), ios7 ? lighten(chrome, 10) : chrome,
                         ios7 ? lighten(chrome, 10) : chrome};
    // lighten() returns opaque colours and an unlightened chrome brings its own alpha, so alpha is
    // set on all four last.
    for (QColor &c : colors)
        c.setAlphaF(alpha);
    return colors;
}

QVariantList ActionBarSkinLogic::gradientColors(const QColor &chrome, qreal alpha) const
{
    QVariantList out;
    for (const QColor &c : chromeColors(chrome, alpha, m_ios7))
        out.append(c);
    return out;
}
