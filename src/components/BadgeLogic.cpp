/*
 * Sizes a pill from its label's measured box and centres the label in it, rounding down to whole
 * units.
 */
#include "components/BadgeLogic.h"

#include <cmath>

int BadgeLogic::widthFor(qreal boxWidth)
{
    // A box 20.5 wide gives 32; one 8 wide gives 20, raised to 22.
    return std::max(MinWidth, int(std::floor(boxWidth + Padding)));
}

void BadgeLogic::setBoxWidth(qreal w)
{
    if (w == m_boxWidth)
        return;
    m_boxWidth = w;
    emit changed();
}

void BadgeLogic::setBoxHeight(qreal h)
{
    if (h == m_boxHeight)
        return;
    m_boxHeight = h;
    emit changed();
}

int BadgeLogic::labelX() const
{
    return int(std::floor((badgeWidth() - m_boxWidth) / 2));
}

int BadgeLogic::labelY() const
{
    return int(std::floor((Height - m_boxHeight) / 2));
}
