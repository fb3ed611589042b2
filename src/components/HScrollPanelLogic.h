#pragma once

#include <QEasingCurve>
#include <QJSValue>
#include <QObject>
#include <QQmlEngine>

class Timer;

// The rules of the swipe pager, in the panel's own coordinates: where the
// strip of pages stands during a drag, which page a drag ends on, and the
// snap animations. The item feeds it presses, moves and releases.
//
// A drag moves one page when both the strip and the finger travelled at least
// a fifth of the width. Past either end the whole drag moves the strip at a
// tenth of the finger's speed. Leaving the panel's rectangle (or losing the
// pointer) ends the drag where the strip stands; a release first clamps it.
// Presses during an animation start no drag. A selection made during a drag
// only records the index: the drag's end decides.
class HScrollPanelLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY geometryChanged)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY geometryChanged)
    Q_PROPERTY(QJSValue dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY dataProviderChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndexAtOnce NOTIFY selectedIndexChanged)
    Q_PROPERTY(qreal stripX READ stripX NOTIFY stripXChanged)
    Q_PROPERTY(qreal stripWidth READ stripWidth NOTIFY geometryChanged)
    Q_PROPERTY(bool interacting READ isInteracting NOTIFY interactingChanged)
    Q_PROPERTY(bool animating READ isAnimating NOTIFY animatingChanged)
public:
    static constexpr int Unset = -1;
    static constexpr int SnapMs = 150;
    static constexpr int SelectMs = 250;

    explicit HScrollPanelLogic(QObject *parent = nullptr);
    ~HScrollPanelLogic() override;

    qreal width() const { return m_width; }
    void setWidth(qreal w);
    qreal height() const { return m_height; }
    void setHeight(qreal h);

    QJSValue dataProvider() const { return m_dataProvider; }
    void setDataProvider(const QJSValue &list);
    int pageCount() const { return m_pageCount; }
    // For owners whose page count does not come from a script list.
    Q_INVOKABLE void setPageCount(int n);

    // Unset (-1) until the first selection.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndexAtOnce(int index);
    Q_INVOKABLE void setSelectedIndex(int index);

    qreal stripX() const { return m_stripX; }
    qreal stripWidth() const;
    bool isInteracting() const { return m_interacting; }
    bool isAnimating() const;

    // Pointer input in the panel's coordinates. press() returns whether a drag began.
    Q_INVOKABLE bool press(qreal x);
    Q_INVOKABLE void move(qreal x, qreal y);
    Q_INVOKABLE void release();
    // The pointer was taken away, or the panel left the display.
    Q_INVOKABLE void cancel();

    // Where the strip stands for a page; 0 while the index is unset.
    qreal targetX(int index) const;
    static qreal roundHalfUp(qreal v);

signals:
    void geometryChanged();
    void dataProviderChanged();
    void selectedIndexChanged();
    void stripXChanged();
    void interactingChanged();
    void animatingChanged();
    // The end of every drag, whether or not the page changed.
    void change();

private slots:
    void onModelCountChanged();

private:
    qreal minX() const;
    void setStripX(qreal x);
    void endDrag();
    void animateTo(qreal to, int ms);
    void stopAnimation();
    void step();

    qreal m_width = 0;
    qreal m_height = 0;
    QJSValue m_dataProvider;
    QMetaObject::Connection m_countConnection;
    int m_pageCount = 0;
    int m_selectedIndex = Unset;
    qreal m_stripX = 0;

    bool m_interacting = false;
    qreal m_eventStartX = 0;
    qreal m_eventNewX = 0;
    qreal m_groupStartX = 0;
    qreal m_groupNewX = 0;

    Timer *m_frame = nullptr;
    bool m_animating = false;
    qint64 m_animStart = 0;
    int m_animMs = 0;
    qreal m_animFrom = 0;
    qreal m_animTo = 0;
    QEasingCurve m_easing{QEasingCurve::OutCubic};
};
