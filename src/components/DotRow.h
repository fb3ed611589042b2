#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include <vector>

// The slots of a row of page dots (see Dots.qml): as many as the owner's
// width holds, each placed where the whole row would put the dot it shows.
// The slots are laid out here, in one pass whenever the row's count, current
// dot, size or place changes: a screen settling into place moves the row
// several times while it is made, and each slot's own bindings then ran again
// at every step.
//
//   DotRow {
//       count: 200; current: 3; dotSize: 6; spacing: 6
//       bounded: true       // false: every dot is made, wherever it lies
//       reach: 320          // the owner's width
//       rowLeft: -900       // where the row starts in the owner
//       delegate: Component { Rectangle { height: 6; radius: 3 } }   // x, width, visible and opacity set here
//   }
class DotRow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent *delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY layoutChanged)
    Q_PROPERTY(int current READ current WRITE setCurrent NOTIFY layoutChanged)
    Q_PROPERTY(qreal dotSize READ dotSize WRITE setDotSize NOTIFY layoutChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
    Q_PROPERTY(bool bounded READ bounded WRITE setBounded NOTIFY layoutChanged)
    Q_PROPERTY(qreal reach READ reach WRITE setReach NOTIFY layoutChanged)
    Q_PROPERTY(qreal rowLeft READ rowLeft WRITE setRowLeft NOTIFY layoutChanged)
public:
    explicit DotRow(QQuickItem *parent = nullptr);
    ~DotRow() override;

    QQmlComponent *delegate() const { return m_delegate; }
    void setDelegate(QQmlComponent *delegate);
    int count() const { return m_count; }
    void setCount(int n) { set(m_count, n); }
    int current() const { return m_current; }
    void setCurrent(int i) { set(m_current, i); }
    qreal dotSize() const { return m_dotSize; }
    void setDotSize(qreal s) { set(m_dotSize, s); }
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal s) { set(m_spacing, s); }
    bool bounded() const { return m_bounded; }
    void setBounded(bool on) { set(m_bounded, on); }
    qreal reach() const { return m_reach; }
    void setReach(qreal r) { set(m_reach, r); }
    qreal rowLeft() const { return m_rowLeft; }
    void setRowLeft(qreal x) { set(m_rowLeft, x); }

signals:
    void delegateChanged();
    void layoutChanged();

protected:
    void componentComplete() override;

private:
    template <typename T>
    void set(T &field, T value)
    {
        if (field == value)
            return;
        field = value;
        emit layoutChanged();
        relayout();
    }
    void relayout();
    void dropSlots();

    QPointer<QQmlComponent> m_delegate;
    std::vector<QPointer<QQuickItem>> m_slots;
    int m_count = 0;
    int m_current = -1;
    qreal m_dotSize = 8;
    qreal m_spacing = 6;
    bool m_bounded = true;
    qreal m_reach = 0;
    qreal m_rowLeft = 0;
};
