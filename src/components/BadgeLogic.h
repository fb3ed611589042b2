#pragma once

#include <QObject>
#include <QQmlEngine>

// Geometry of a count or status pill: 22 high, as wide as its label's box
// plus 12 (whole units), never narrower than a circle, label centred.
class BadgeLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal boxWidth READ boxWidth WRITE setBoxWidth NOTIFY changed)
    Q_PROPERTY(qreal boxHeight READ boxHeight WRITE setBoxHeight NOTIFY changed)
    Q_PROPERTY(int badgeWidth READ badgeWidth NOTIFY changed)
    Q_PROPERTY(int labelX READ labelX NOTIFY changed)
    Q_PROPERTY(int labelY READ labelY NOTIFY changed)
public:
    static constexpr int Height = 22;
    static constexpr int MinWidth = 22;
    static constexpr int Padding = 12;

    using QObject::QObject;

    qreal boxWidth() const { return m_boxWidth; }
    void setBoxWidth(qreal w);
    qreal boxHeight() const { return m_boxHeight; }
    void setBoxHeight(qreal h);

    int badgeWidth() const { return widthFor(m_boxWidth); }
    int labelX() const;
    int labelY() const;

    static int widthFor(qreal boxWidth);

signals:
    void changed();

private:
    qreal m_boxWidth = 0;
    qreal m_boxHeight = 0;
};
