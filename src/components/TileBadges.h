#pragma once

#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QString>

// The status badge of a tile on the information and configuration screens:
// whether the selected thermostat's fan, schedule or away/holiday setting is
// on, or how many alerts it has. It follows the selection only while its tile
// is on display, and recomputes as the tile comes on display, so a tile shown
// again never keeps the badge of a thermostat selected on another tab.
class TileBadges : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString badge READ badge WRITE setBadge NOTIFY badgeChanged)
    Q_PROPERTY(bool onDisplay READ onDisplay WRITE setOnDisplay NOTIFY onDisplayChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
public:
    struct Result
    {
        bool shown = false;
        QString label;
        bool operator==(const Result &o) const { return shown == o.shown && label == o.label; }
    };
    // badge: "fan", "schedule", "vacation" or "alerts"; record: the selected
    // thermostat, or none.
    static Result compute(const QString &badge, const QJsonObject *record);

    explicit TileBadges(QObject *parent = nullptr);
    ~TileBadges() override;

    QString badge() const { return m_badge; }
    void setBadge(const QString &badge);
    bool onDisplay() const { return m_onDisplay; }
    void setOnDisplay(bool on);
    bool shown() const { return m_result.shown; }
    QString label() const { return m_result.label; }

    Q_INVOKABLE void indexChanged();

signals:
    void badgeChanged();
    void onDisplayChanged();
    void changed();

private:
    QString m_badge;
    bool m_onDisplay = false;
    Result m_result;
    QMetaObject::Connection m_connection;
};

// The looks a tile's state gives it. Up and over keep the layout's values;
// pressed fades the frame and deepens the shadow; disabled clears the frame
// and halves everything only on the tiles that dim themselves.
class TileLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(bool dimsWhenDisabled READ dimsWhenDisabled WRITE setDimsWhenDisabled NOTIFY changed)
    Q_PROPERTY(qreal upBackgroundOpacity READ upBackgroundOpacity WRITE setUpBackgroundOpacity NOTIFY changed)
    Q_PROPERTY(qreal upShadowOpacity READ upShadowOpacity WRITE setUpShadowOpacity NOTIFY changed)
    Q_PROPERTY(qreal upShadowBlur READ upShadowBlur WRITE setUpShadowBlur NOTIFY changed)
    Q_PROPERTY(qreal backgroundOpacity READ backgroundOpacity NOTIFY changed)
    Q_PROPERTY(qreal shadowOpacity READ shadowOpacity NOTIFY changed)
    Q_PROPERTY(qreal shadowBlur READ shadowBlur NOTIFY changed)
    Q_PROPERTY(qreal iconOpacity READ iconOpacity NOTIFY changed)
    Q_PROPERTY(qreal captionOpacity READ captionOpacity NOTIFY changed)
    // Whether the screen is of full size (3.5 inches or more); small screens
    // take smaller tile icons.
    Q_PROPERTY(bool fullscreen READ fullscreen CONSTANT)
public:
    struct Look
    {
        qreal background, shadow, blur, icon, caption;
    };
    struct Up
    {
        qreal background = 1, shadow = 0.35, blur = 6;
    };
    static Look look(bool pressed, bool enabled, bool dimsWhenDisabled, const Up &up);

    using QObject::QObject;

    bool pressed() const { return m_pressed; }
    void setPressed(bool on) { set(m_pressed, on); }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on) { set(m_enabled, on); }
    bool dimsWhenDisabled() const { return m_dims; }
    void setDimsWhenDisabled(bool on) { set(m_dims, on); }
    qreal upBackgroundOpacity() const { return m_up.background; }
    void setUpBackgroundOpacity(qreal v) { set(m_up.background, v); }
    qreal upShadowOpacity() const { return m_up.shadow; }
    void setUpShadowOpacity(qreal v) { set(m_up.shadow, v); }
    qreal upShadowBlur() const { return m_up.blur; }
    void setUpShadowBlur(qreal v) { set(m_up.blur, v); }

    static bool fullscreen();
    qreal backgroundOpacity() const { return current().background; }
    qreal shadowOpacity() const { return current().shadow; }
    qreal shadowBlur() const { return current().blur; }
    qreal iconOpacity() const { return current().icon; }
    qreal captionOpacity() const { return current().caption; }

signals:
    void changed();

private:
    Look current() const { return look(m_pressed, m_enabled, m_dims, m_up); }
    template <typename T>
    void set(T &field, T value)
    {
        if (field == value)
            return;
        field = value;
        emit changed();
    }

    bool m_pressed = false;
    bool m_enabled = true;
    bool m_dims = false;
    Up m_up;
};
