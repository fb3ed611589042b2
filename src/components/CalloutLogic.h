#pragma once

#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QRectF>
#include <QSizeF>

// The rules of a callout, apart from its pixels: where its panel sits next to
// the control it points at, and how it answers Back while open.
//
// Placement: the panel is centred on the anchor, kept `margin` inside the
// bounds, above the anchor when there is room there, else below it; the arrow
// points at the anchor's centre but never leaves the panel's straight edge.
//
// Back: an open callout registers with BackKey and keeps consuming Back until
// its owner closes it, so Back never acts on the screen underneath. A press
// goes first to a navigator inside the callout that can go back
// (navigateBack()); otherwise the callout reports backPressed() and its owner
// decides whether to close.
class CalloutLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool opened READ isOpened NOTIFY openedChanged)
    Q_PROPERTY(bool listening READ isListening NOTIFY listeningChanged)
    Q_PROPERTY(int navigatorDepth READ navigatorDepth WRITE setNavigatorDepth NOTIFY navigatorDepthChanged)
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY placementChanged)
    Q_PROPERTY(qreal gap READ gap WRITE setGap NOTIFY placementChanged)
    Q_PROPERTY(qreal arrowInset READ arrowInset WRITE setArrowInset NOTIFY placementChanged)
    Q_PROPERTY(QPointF panelPosition READ panelPosition NOTIFY placementChanged)
    Q_PROPERTY(bool above READ isAbove NOTIFY placementChanged)
    Q_PROPERTY(qreal arrowX READ arrowX NOTIFY placementChanged)
public:
    explicit CalloutLogic(QObject *parent = nullptr);
    ~CalloutLogic() override;

    bool isOpened() const { return m_opened; }
    bool isListening() const;
    int navigatorDepth() const { return m_navigatorDepth; }
    void setNavigatorDepth(int depth);

    qreal margin() const { return m_margin; }
    void setMargin(qreal m);
    qreal gap() const { return m_gap; }
    void setGap(qreal g);
    qreal arrowInset() const { return m_arrowInset; }
    void setArrowInset(qreal inset);

    QPointF panelPosition() const { return m_position; }
    bool isAbove() const { return m_above; }
    // The arrow's centre, from the panel's left edge.
    qreal arrowX() const { return m_arrowX; }

    // Places a panel of `panel` size for an anchor given in the coordinates
    // of an area of `bounds` size.
    Q_INVOKABLE void place(const QRectF &anchor, const QSizeF &panel, const QSizeF &bounds);

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();

signals:
    void openedChanged();
    void listeningChanged();
    void navigatorDepthChanged();
    void placementChanged();
    void navigateBack();
    void backPressed();

private:
    void onBackConsumed(QObject *listener);

    bool m_opened = false;
    int m_navigatorDepth = 0;
    qreal m_margin = 16;
    qreal m_gap = 14;
    qreal m_arrowInset = 22;
    QPointF m_position;
    bool m_above = true;
    qreal m_arrowX = 0;
    QMetaObject::Connection m_backConnection;
};
