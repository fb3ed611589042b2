#pragma once

#include "views/logic/common/ScreenPart.h"

// A screen's pager: the page in view and its dots, which show for more than
// one page with the one in view lit.
class PagerPart : public ScreenPart
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a screen's part")
    Q_PROPERTY(int index READ index NOTIFY shownChanged)
    Q_PROPERTY(bool dotsVisible READ dotsVisible NOTIFY shownChanged)
    Q_PROPERTY(int dotsCount READ dotsCount NOTIFY shownChanged)
    Q_PROPERTY(int dotsCurrent READ dotsCurrent NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    int index() const { return m_index; }
    bool dotsVisible() const { return m_dots; }
    int dotsCount() const { return m_dotsCount; }
    int dotsCurrent() const { return m_dotsCurrent; }

    void setIndex(int index) { set(m_index, index); }
    void setDots(bool visible, int count, int current)
    {
        set(m_dots, visible);
        set(m_dotsCount, count);
        set(m_dotsCurrent, current);
    }

private:
    int m_index = 0;
    bool m_dots = false;
    int m_dotsCount = 0;
    int m_dotsCurrent = 0;
};
