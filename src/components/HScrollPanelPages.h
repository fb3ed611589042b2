#pragma once

#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <vector>

class QAbstractItemModel;
class QQmlContext;
class QQmlPropertyMap;

// The pager's strip: makes a page only where the user can see it or reach it
// with one swipe (the pages in view, one either side, and the selected page
// with its neighbours), so an account of a thousand locations costs what one
// of three does. Page k stands at k times the page width.
//
// Without the virtual layout a page once made is kept while it stays within
// a few pages of the selection; with it, pages out of reach are dropped.
// Either way the pages wholly out of view are hidden.
//
// With `pagesAhead` set, a strip whose model has no rows yet makes that many
// pages anyway (hidden, with index -1 and no record), once, and hands them the
// first rows that come: a screen made while its list is on its way has its
// pages made by then, and the list only fills them.
//
// Each page gets `index`, `modelData` and the model's roles, as properties
// when it declares them (required or not) and in its context otherwise. A change of
// the model touches only the pages that exist: inserting, removing or moving
// rows renumbers them, and a changed row updates its page's roles.
class HScrollPanelPages : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent *delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
    Q_PROPERTY(QJSValue model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(qreal pageWidth READ pageWidth WRITE setPageWidth NOTIFY pageSizeChanged)
    Q_PROPERTY(qreal pageHeight READ pageHeight WRITE setPageHeight NOTIFY pageSizeChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool virtualLayout READ virtualLayout WRITE setVirtualLayout NOTIFY virtualLayoutChanged)
    Q_PROPERTY(int pagesAhead READ pagesAhead WRITE setPagesAhead NOTIFY pagesAheadChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QQuickItem *selectedItem READ selectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(int pagesMade READ pagesMade NOTIFY pagesChanged)
    Q_PROPERTY(int pagesHeld READ pagesHeld NOTIFY pagesChanged)
public:
    explicit HScrollPanelPages(QQuickItem *parent = nullptr);
    ~HScrollPanelPages() override;

    QQmlComponent *delegate() const { return m_delegate; }
    void setDelegate(QQmlComponent *delegate);
    QJSValue model() const { return m_model; }
    void setModel(const QJSValue &model);
    qreal pageWidth() const { return m_pageWidth; }
    void setPageWidth(qreal w);
    qreal pageHeight() const { return m_pageHeight; }
    void setPageHeight(qreal h);
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    bool virtualLayout() const { return m_virtual; }
    void setVirtualLayout(bool on);
    int pagesAhead() const { return m_pagesAhead; }
    void setPagesAhead(int n);

    int count() const { return m_count; }
    QQuickItem *selectedItem() const { return itemAt(m_selectedIndex); }
    // The page of a row, or null while it is not made.
    Q_INVOKABLE QQuickItem *itemAt(int index) const;

    // Pages made since the strip was made, and pages alive now.
    int pagesMade() const { return m_made; }
    int pagesHeld() const { return int(m_pages.size()); }

signals:
    void delegateChanged();
    void modelChanged();
    void pageSizeChanged();
    void selectedIndexChanged();
    void virtualLayoutChanged();
    void pagesAheadChanged();
    void countChanged();
    void selectedItemChanged();
    // Pages made, dropped or renumbered.
    void pagesChanged();

protected:
    void componentComplete() override;

private:
    struct Page
    {
        int index = -1;
        QPointer<QQuickItem> item;
        QPointer<QQmlContext> context;
        QQmlPropertyMap *roles = nullptr; // owned by the context
    };

    void rebuild();
    void dropAll();
    void drop(Page &page);
    void refill();
    bool make(int index);
    bool create(Page &page);
    void makeAhead();
    void dropAhead();
    void place(Page &page);
    void renumber(Page &page, int index);
    void writeRoles(Page &page, bool initial);
    QVariant modelData(int index) const;
    void setCount(int n);
    void announce();

    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsRemoved(const QModelIndex &parent, int first, int last);
    void onRowsMoved(const QModelIndex &parent, int first, int last, const QModelIndex &dest, int row);
    void onDataChanged(const QModelIndex &from, const QModelIndex &to, const QList<int> &roles);

    QPointer<QQmlComponent> m_delegate;
    QJSValue m_model;
    QPointer<QAbstractItemModel> m_itemModel;
    QHash<int, QByteArray> m_roleNames;
    std::vector<Page> m_pages; // sorted by index
    std::vector<Page> m_ahead; // made before any row, waiting for one
    qreal m_pageWidth = 0;
    qreal m_pageHeight = 0;
    int m_selectedIndex = -1;
    bool m_virtual = false;
    int m_pagesAhead = 0;
    int m_count = 0;
    int m_made = 0;
    bool m_filling = false;
    bool m_fillAgain = false;
    bool m_changed = false;
    QQuickItem *m_lastSelected = nullptr;
};
