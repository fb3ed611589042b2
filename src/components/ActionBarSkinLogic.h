#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QRectF>

// Metrics and layout of the action bar: the navigation area at the left, the
// action area at the right and the title between them. A centred title is
// centred on the whole bar, not on the gap between the areas, and gives way
// to either area before it is cut short.
//
// ActionBarSkin feeds it the bar's size, paddings and the preferred sizes of
// its parts, and places the parts where it says.
class ActionBarSkinLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Fixed for the process: the 20-unit top padding under a see-through
    // status bar, and the lighter lower half.
    Q_PROPERTY(bool ios7 READ ios7 CONSTANT)
    Q_PROPERTY(int contentGroupHeight READ contentGroupHeight CONSTANT)
    Q_PROPERTY(int titleGroupHorizontalPadding READ titleGroupHorizontalPadding CONSTANT)
    Q_PROPERTY(int borderWeight READ borderWeight CONSTANT)
    // Only a bar at the top of the screen sits under the status bar.
    Q_PROPERTY(bool underStatusBar MEMBER m_underStatusBar NOTIFY inputChanged)
    Q_PROPERTY(int topPadding READ topPadding NOTIFY inputChanged)
    Q_PROPERTY(int bottomPadding READ bottomPadding CONSTANT)
    Q_PROPERTY(qreal chromeSplit READ chromeSplit CONSTANT)

    Q_PROPERTY(qreal width MEMBER m_width NOTIFY inputChanged)
    Q_PROPERTY(qreal height MEMBER m_height NOTIFY inputChanged)
    Q_PROPERTY(qreal paddingLeft MEMBER m_pl NOTIFY inputChanged)
    Q_PROPERTY(qreal paddingRight MEMBER m_pr NOTIFY inputChanged)
    Q_PROPERTY(qreal paddingBottom MEMBER m_pb NOTIFY inputChanged)
    Q_PROPERTY(qreal titleLayoutLeft MEMBER m_tl NOTIFY inputChanged)
    Q_PROPERTY(qreal titleLayoutRight MEMBER m_tr NOTIFY inputChanged)
    Q_PROPERTY(bool titleCentered MEMBER m_centered NOTIFY inputChanged)
    Q_PROPERTY(bool navigationVisible MEMBER m_navVisible NOTIFY inputChanged)
    Q_PROPERTY(bool actionVisible MEMBER m_actVisible NOTIFY inputChanged)
    Q_PROPERTY(bool titleContentVisible MEMBER m_contentVisible NOTIFY inputChanged)
    Q_PROPERTY(qreal navigationWidth MEMBER m_navWidth NOTIFY inputChanged)
    Q_PROPERTY(qreal actionWidth MEMBER m_actWidth NOTIFY inputChanged)
    Q_PROPERTY(qreal titleWidth MEMBER m_titleWidth NOTIFY inputChanged)
    Q_PROPERTY(qreal titleHeight MEMBER m_titleHeight NOTIFY inputChanged)
    Q_PROPERTY(qreal titleTextHeight MEMBER m_titleTextHeight NOTIFY inputChanged)

    Q_PROPERTY(QRectF navigationRect READ navigationRect NOTIFY layoutChanged)
    Q_PROPERTY(QRectF actionRect READ actionRect NOTIFY layoutChanged)
    Q_PROPERTY(QRectF titleGroupRect READ titleGroupRect NOTIFY layoutChanged)
    Q_PROPERTY(QRectF titleDisplayRect READ titleDisplayRect NOTIFY layoutChanged)
    Q_PROPERTY(bool titleGroupShown READ titleGroupShown NOTIFY layoutChanged)
    Q_PROPERTY(bool titleDisplayShown READ titleDisplayShown NOTIFY layoutChanged)

public:
    // At the 160-dpi design density.
    static constexpr int ContentGroupHeight = 44;
    static constexpr int TitleGroupHorizontalPadding = 13;
    static constexpr int BorderWeight = 1;
    static constexpr int Ios7TopPadding = 20;
    static constexpr int PlainTopPadding = 3;
    static constexpr int BottomPadding = 3;

    struct Input
    {
        qreal w = 0, h = 0;
        qreal pl = 0, pr = 0, pt = 0, pb = 0;
        qreal tl = 0, tr = 0; // the title's own side paddings
        bool centered = true;
        bool navVisible = false, actVisible = false, contentVisible = false;
        qreal navWidth = 0, actWidth = 0;
        qreal titleWidth = 0;      // preferred width of the title text
        qreal titleHeight = 0;     // preferred height of the title text
        qreal titleTextHeight = 0; // the text's own height plus 1
    };
    struct Layout
    {
        QRectF navigation, action, titleGroup, titleDisplay;
        bool titleGroupShown = false;
        bool titleDisplayShown = false;
    };
    static Layout layout(const Input &in);

    // Each channel moves percent of its way towards 255, the fraction cut off.
    static QColor lighten(const QColor &c, int percent);
    // The four gradient colours at the stops 0, 125, 125, 255 of 255.
    static QList<QColor> chromeColors(const QColor &chrome, qreal alpha, bool ios7);
    Q_INVOKABLE QVariantList gradientColors(const QColor &chrome, qreal alpha) const;
    static constexpr qreal ChromeSplit = 125.0 / 255.0;

    explicit ActionBarSkinLogic(QObject *parent = nullptr);

    bool ios7() const { return m_ios7; }
    int contentGroupHeight() const { return ContentGroupHeight; }
    int titleGroupHorizontalPadding() const { return TitleGroupHorizontalPadding; }
    int borderWeight() const { return BorderWeight; }
    int topPadding() const { return m_ios7 && m_underStatusBar ? Ios7TopPadding : PlainTopPadding; }
    int bottomPadding() const { return BottomPadding; }
    qreal chromeSplit() const { return ChromeSplit; }

    QRectF navigationRect() const { return m_layout.navigation; }
    QRectF actionRect() const { return m_layout.action; }
    QRectF titleGroupRect() const { return m_layout.titleGroup; }
    QRectF titleDisplayRect() const { return m_layout.titleDisplay; }
    bool titleGroupShown() const { return m_layout.titleGroupShown; }
    bool titleDisplayShown() const { return m_layout.titleDisplayShown; }

signals:
    void inputChanged();
    void layoutChanged();

private:
    void relayout();

    bool m_ios7;
    bool m_underStatusBar = true;
    qreal m_width = 0, m_height = 0, m_pl = 0, m_pr = 0, m_pb = 0, m_tl = 0, m_tr = 0;
    bool m_centered = true, m_navVisible = false, m_actVisible = false, m_contentVisible = false;
    qreal m_navWidth = 0, m_actWidth = 0, m_titleWidth = 0, m_titleHeight = 0, m_titleTextHeight = 0;
    Layout m_layout;
};
