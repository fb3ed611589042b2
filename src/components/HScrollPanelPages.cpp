#include "components/HScrollPanelPages.h"

#include <QAbstractItemModel>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQmlPropertyMap>

#include <algorithm>
#include <cmath>

namespace {
// Half a pixel's doubt at the edges of the view: a strip standing exactly on
// a page must not count the page beside it as in view.
constexpr qreal Slack = 1e-6;
// Without the virtual layout, pages made stay this many pages either side of
// the selection: going back and forth costs no rebuild, a long trip through
// the list holds no more than a handful.
constexpr int KeptReach = 4;

bool hasProperty(QObject *object, const char *name)
{
    return object->metaObject()->indexOfProperty(name) >= 0;
}

} // namespace

HScrollPanelPages::HScrollPanelPages(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::xChanged, this, &HScrollPanelPages::refill);
}

HScrollPanelPages::~HScrollPanelPages()
{
    // Each page before its context, so its bindings never see a dead context.
    for (std::vector<Page> *pages : {&m_pages, &m_ahead})
        for (Page &page : *pages) {
            delete page.item.data();
            delete page.context.data();
        }
}

void HScrollPanelPages::componentComplete()
{
    QQuickItem::componentComplete();
    refill();
}

void HScrollPanelPages::setDelegate(QQmlComponent *delegate)
{
    if (delegate == m_delegate)
        return;
    m_delegate = delegate;
    emit delegateChanged();
    dropAhead();
    rebuild();
}

void HScrollPanelPages::setModel(const QJSValue &model)
{
    if (model.strictlyEquals(m_model))
        return;
    if (m_itemModel)
        disconnect(m_itemModel, nullptr, this, nullptr);
    m_model = model;
    m_itemModel = qobject_cast<QAbstractItemModel *>(model.toQObject());
    m_roleNames.clear();
    if (QAbstractItemModel *m = m_itemModel) {
        m_roleNames = m->roleNames();
        connect(m, &QAbstractItemModel::rowsInserted, this, &HScrollPanelPages::onRowsInserted);
        connect(m, &QAbstractItemModel::rowsRemoved, this, &HScrollPanelPages::onRowsRemoved);
        connect(m, &QAbstractItemModel::rowsMoved, this, &HScrollPanelPages::onRowsMoved);
        connect(m, &QAbstractItemModel::dataChanged, this, &HScrollPanelPages::onDataChanged);
        connect(m, &QAbstractItemModel::modelReset, this, &HScrollPanelPages::rebuild);
        connect(m, &QAbstractItemModel::layoutChanged, this, &HScrollPanelPages::rebuild);
    }
    emit modelChanged();
    rebuild();
}

void HScrollPanelPages::setPageWidth(qreal w)
{
    if (w == m_pageWidth)
        return;
    m_pageWidth = w;
    for (Page &page : m_pages)
        place(page);
    emit pageSizeChanged();
    refill();
}

void HScrollPanelPages::setPageHeight(qreal h)
{
    if (h == m_pageHeight)
        return;
    m_pageHeight = h;
    for (Page &page : m_pages)
        if (page.item)
            page.item->setHeight(h);
    emit pageSizeChanged();
}

void HScrollPanelPages::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
    refill();
}

void HScrollPanelPages::setVirtualLayout(bool on)
{
    if (on == m_virtual)
        return;
    m_virtual = on;
    emit virtualLayoutChanged();
    refill();
}

void HScrollPanelPages::setPagesAhead(int n)
{
    n = std::max(0, n);
    if (n == m_pagesAhead)
        return;
    m_pagesAhead = n;
    emit pagesAheadChanged();
    refill();
}

QQuickItem *HScrollPanelPages::itemAt(int index) const
{
    const auto it = std::lower_bound(m_pages.begin(), m_pages.end(), index,
                                     [](const Page &p, int i) { return p.index < i; });
    return it != m_pages.end() && it->index == index ? it->item.data() : nullptr;
}

void HScrollPanelPages::setCount(int n)
{
    n = std::max(0, n);
    if (n == m_count)
        return;
    m_count = n;
    emit countChanged();
}

void HScrollPanelPages::rebuild()
{
    dropAll();
    if (m_itemModel)
        m_roleNames = m_itemModel->roleNames();
    int n = 0;
    if (m_itemModel)
        n = m_itemModel->rowCount();
    else if (m_model.isArray())
        n = m_model.property(QStringLiteral("length")).toInt();
    else if (m_model.isNumber())
        n = m_model.toInt();
    setCount(n);
    refill();
}

void HScrollPanelPages::dropAll()
{
    if (m_pages.empty())
        return;
    for (Page &page : m_pages)
        drop(page);
    m_pages.clear();
    m_changed = true;
}

void HScrollPanelPages::drop(Page &page)
{
    // Later, not now: the page may be the one whose handler led here.
    if (QQuickItem *item = page.item) {
        item->setVisible(false);
        item->setParentItem(nullptr);
        item->deleteLater();
    }
    if (page.context)
        page.context->deleteLater();
    page.item = nullptr;
    page.context = nullptr;
}

void HScrollPanelPages::refill()
{
    if (!isComponentComplete())
        return;
    // Making a page runs its script, which may move the strip again.
    if (m_filling) {
        m_fillAgain = true;
        return;
    }
    m_filling = true;
    do {
        m_fillAgain = false;
        const int n = m_count;
        const int selected = std::clamp(m_selectedIndex, 0, std::max(0, n - 1));
        int viewFirst = selected;
        int viewLast = selected;
        if (m_pageWidth > 0) {
            const qreal left = -x() / m_pageWidth;
            viewFirst = int(std::floor(left + Slack));
            viewLast = int(std::ceil(left + 1 - Slack)) - 1;
        }
        auto wanted = [&](int i) {
            return (i >= viewFirst - 1 && i <= viewLast + 1) || (i >= selected - 1 && i <= selected + 1);
        };

        auto kept = [&](int i) {
            return wanted(i) || (!m_virtual && std::abs(i - selected) <= KeptReach);
        };
        const auto gone = std::remove_if(m_pages.begin(), m_pages.end(), [&](Page &p) {
            if (p.item && kept(p.index))
                return false;
            drop(p);
            return true;
        });
        if (gone != m_pages.end()) {
            m_pages.erase(gone, m_pages.end());
            m_changed = true;
        }
        if (n == 0)
            makeAhead();
        if (m_delegate && n > 0) {
            const int from = std::max(0, std::min(viewFirst, selected) - 1);
            const int to = std::min(n - 1, std::max(viewLast, selected) + 1);
            for (int i = from; i <= to && !m_fillAgain; ++i)
                if (wanted(i) && !itemAt(i))
                    make(i);
            // Those still waiting when as many rows have come as pages were
            // made ahead will never be wanted. (A list of fewer rows keeps
            // them: its rows may come one at a time.)
            if (!m_fillAgain && n >= m_pagesAhead)
                dropAhead();
        }
        // A page wholly out of view is hidden, kept or not, so a screen
        // reader cannot reach its controls beside the window; it shows from
        // the first move that brings any of it into view.
        for (Page &page : m_pages)
            if (page.item)
                page.item->setVisible(std::abs(page.index * m_pageWidth + x()) < m_pageWidth * (1 - Slack));
    } while (m_fillAgain);
    m_filling = false;
    announce();
}

bool HScrollPanelPages::make(int index)
{
    Page page;
    while (!m_ahead.empty() && !m_ahead.back().item)
        m_ahead.pop_back();
    if (!m_ahead.empty()) {
        // A page made ahead takes the row: no page is made now.
        page = std::move(m_ahead.back());
        m_ahead.pop_back();
        renumber(page, index);
        writeRoles(page, false);
    } else {
        page.index = index;
        if (!create(page))
            return false;
    }
    place(page);
    page.item->setHeight(m_pageHeight);
    const auto at = std::lower_bound(m_pages.begin(), m_pages.end(), index,
                                     [](const Page &p, int i) { return p.index < i; });
    m_pages.insert(at, std::move(page));
    m_changed = true;
    return true;
}

bool HScrollPanelPages::create(Page &page)
{
    QQmlContext *parentContext = m_delegate->creationContext();
    if (!parentContext)
        parentContext = qmlContext(this);
    if (!parentContext)
        return false;
    page.context = new QQmlContext(parentContext, this);
    page.roles = new QQmlPropertyMap(page.context);
    page.context->setContextProperty(QStringLiteral("model"), page.roles);

    QObject *object = m_delegate->beginCreate(page.context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        if (object)
            m_delegate->completeCreate();
        delete object;
        delete page.context.data();
        qWarning() << "HScrollPanel: no page made" << m_delegate->errors();
        return false;
    }
    page.item = item;
    writeRoles(page, true);
    item->setParent(this);
    item->setParentItem(this);
    m_delegate->completeCreate();
    ++m_made;
    return true;
}

// Once only, before the first row: a list that empties later does not have
// pages made for it again.
void HScrollPanelPages::makeAhead()
{
    if (!m_delegate || m_made > 0 || int(m_ahead.size()) >= m_pagesAhead)
        return;
    while (int(m_ahead.size()) < m_pagesAhead && !m_fillAgain) {
        Page page;
        if (!create(page))
            return;
        page.item->setVisible(false);
        m_ahead.push_back(std::move(page));
    }
}

void HScrollPanelPages::dropAhead()
{
    for (Page &page : m_ahead)
        drop(page);
    m_ahead.clear();
}

void HScrollPanelPages::place(Page &page)
{
    if (!page.item)
        return;
    page.item->setX(page.index * m_pageWidth);
    page.item->setY(0);
    page.item->setWidth(m_pageWidth);
}

void HScrollPanelPages::renumber(Page &page, int index)
{
    if (page.index == index)
        return;
    page.index = index;
    place(page);
    if (page.context)
        page.context->setContextProperty(QStringLiteral("index"), index);
    if (page.roles)
        page.roles->insert(QStringLiteral("index"), index);
    if (page.item && hasProperty(page.item, "index"))
        page.item->setProperty("index", index);
    m_changed = true;
}

QVariant HScrollPanelPages::modelData(int index) const
{
    if (m_model.isArray())
        return m_model.property(quint32(index)).toVariant();
    if (m_itemModel && m_roleNames.size() == 1)
        return m_itemModel->data(m_itemModel->index(index, 0), m_roleNames.begin().key());
    return {};
}

// A page property named like a value it is handed takes that value: set
// before completion, as a required property must be, and again on a change.
// (Script cannot tell a required property from a plain one, so a page must
// not reuse a role's name for a property of its own.)
void HScrollPanelPages::writeRoles(Page &page, bool initial)
{
    QObject *item = page.item;
    if (!item)
        return;
    QVariantMap props;
    const QVariant data = modelData(page.index);
    page.context->setContextProperty(QStringLiteral("index"), page.index);
    page.context->setContextProperty(QStringLiteral("modelData"), data);
    page.roles->insert(QStringLiteral("index"), page.index);
    if (initial && hasProperty(item, "index"))
        props.insert(QStringLiteral("index"), page.index);
    if (hasProperty(item, "modelData"))
        props.insert(QStringLiteral("modelData"), data);
    if (m_itemModel) {
        const QModelIndex row = m_itemModel->index(page.index, 0);
        for (auto it = m_roleNames.cbegin(); it != m_roleNames.cend(); ++it) {
            const QVariant value = m_itemModel->data(row, it.key());
            const QString name = QString::fromUtf8(it.value());
            page.roles->insert(name, value);
            if (hasProperty(item, it.value().constData()))
                props.insert(name, value);
        }
    }
    if (initial)
        m_delegate->setInitialProperties(item, props);
    else
        for (auto it = props.cbegin(); it != props.cend(); ++it)
            item->setProperty(it.key().toUtf8().constData(), it.value());
}

void HScrollPanelPages::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    // A script list model names its roles only when its first row comes.
    if (m_roleNames.isEmpty())
        m_roleNames = m_itemModel->roleNames();
    const int k = last - first + 1;
    setCount(m_count + k);
    // Backwards, so no two pages ever share an index on the way.
    for (auto it = m_pages.rbegin(); it != m_pages.rend() && it->index >= first; ++it)
        renumber(*it, it->index + k);
    refill();
}

void HScrollPanelPages::onRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int k = last - first + 1;
    const auto gone = std::remove_if(m_pages.begin(), m_pages.end(), [&](Page &p) {
        if (p.index < first || p.index > last)
            return false;
        drop(p);
        return true;
    });
    if (gone != m_pages.end()) {
        m_pages.erase(gone, m_pages.end());
        m_changed = true;
    }
    for (Page &page : m_pages)
        if (page.index > last)
            renumber(page, page.index - k);
    setCount(m_count - k);
    refill();
}

void HScrollPanelPages::onRowsMoved(const QModelIndex &parent, int first, int last, const QModelIndex &dest,
                                    int row)
{
    if (parent.isValid() || dest.isValid())
        return;
    const int k = last - first + 1;
    for (Page &page : m_pages) {
        const int i = page.index;
        int to = i;
        if (i >= first && i <= last)
            to = row > last ? i + (row - last - 1) : i - (first - row);
        else if (row > last && i > last && i < row)
            to = i - k;
        else if (row < first && i >= row && i < first)
            to = i + k;
        // Plain assignment first: renumbering one by one would pass through
        // indices another page still holds.
        page.index = -1 - to;
    }
    for (Page &page : m_pages) {
        const int to = -1 - page.index;
        page.index = -2; // differs from `to`, so renumber writes it
        renumber(page, to);
    }
    std::sort(m_pages.begin(), m_pages.end(), [](const Page &a, const Page &b) { return a.index < b.index; });
    refill();
}

void HScrollPanelPages::onDataChanged(const QModelIndex &from, const QModelIndex &to, const QList<int> &)
{
    for (Page &page : m_pages)
        if (page.index >= from.row() && page.index <= to.row())
            writeRoles(page, false);
}

void HScrollPanelPages::announce()
{
    if (m_changed) {
        m_changed = false;
        emit pagesChanged();
    }
    QQuickItem *shown = selectedItem();
    if (shown != m_lastSelected) {
        m_lastSelected = shown;
        emit selectedItemChanged();
    }
}
