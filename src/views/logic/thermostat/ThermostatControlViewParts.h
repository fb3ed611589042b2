#pragma once

#include "views/logic/common/PagerPart.h"
#include "views/logic/common/ScreenPart.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The parts of the control screen, each told on its own:
// ThermostatControlViewLogic writes them and the view binds to logic.weather,
// logic.popups and so on; its pager is a PagerPart.

// The phone's weather block: today's picture, conditions, outdoor
// temperature with its size and place, high and low, and the next three days;
// or the text that shows in its place.
class ControlWeatherPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool visible READ visible NOTIFY shownChanged)
    // What shows in place of the weather block.
    Q_PROPERTY(QString noWeatherText READ noWeatherText NOTIFY shownChanged)
    Q_PROPERTY(QString image READ image NOTIFY shownChanged)
    Q_PROPERTY(QString now READ now NOTIFY shownChanged)
    Q_PROPERTY(QString out READ out NOTIFY shownChanged)
    Q_PROPERTY(int outFontSize READ outFontSize NOTIFY shownChanged)
    Q_PROPERTY(int outTop READ outTop NOTIFY shownChanged)
    Q_PROPERTY(QString hi READ hi NOTIFY shownChanged)
    Q_PROPERTY(QString lo READ lo NOTIFY shownChanged)
    // Three columns: {image, name, hilo}; an empty column has all three "".
    Q_PROPERTY(QVariantList forecast READ forecast NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    bool visible() const { return m_visible; }
    QString noWeatherText() const { return m_noWeatherText; }
    QString image() const { return m_image; }
    QString now() const { return m_now; }
    QString out() const { return m_out; }
    int outFontSize() const { return m_outFont; }
    int outTop() const { return m_outTop; }
    QString hi() const { return m_hi; }
    QString lo() const { return m_lo; }
    QVariantList forecast() const { return m_forecast; }

    void setVisible(bool on, const QString &noWeatherText)
    {
        set(m_visible, on);
        set(m_noWeatherText, noWeatherText);
    }
    void setToday(const QString &image, const QString &now)
    {
        set(m_image, image);
        set(m_now, now);
    }
    // The large figure is smaller from three digits, and lower to keep its
    // baseline.
    void setOut(const QString &out, int fontSize)
    {
        set(m_out, out);
        set(m_outFont, fontSize);
        set(m_outTop, fontSize == 30 ? 10 : 4);
    }
    void setHiLo(const QString &hi, const QString &lo)
    {
        set(m_hi, hi);
        set(m_lo, lo);
    }
    void setForecast(const QVariantList &columns) { set(m_forecast, columns); }

private:
    bool m_visible = false;
    QString m_noWeatherText;
    QString m_image;
    QString m_now;
    QString m_out;
    int m_outFont = 42;
    int m_outTop = 4;
    QString m_hi;
    QString m_lo;
    QVariantList m_forecast;
};

// The mode and override callouts, the unoccupied question, and the page's
// button the open callout points at.
class ControlPopupsPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    // The control the open callout points at (the page's button).
    Q_PROPERTY(QObject *anchor READ anchor NOTIFY shownChanged)
    Q_PROPERTY(bool modeCalloutOpen READ modeCalloutOpen NOTIFY shownChanged)
    Q_PROPERTY(QStringList modeLabels READ modeLabels NOTIFY shownChanged)
    Q_PROPERTY(int modeSelectedIndex READ modeSelectedIndex NOTIFY shownChanged)
    Q_PROPERTY(bool overrideCalloutOpen READ overrideCalloutOpen NOTIFY shownChanged)
    Q_PROPERTY(QString overrideCancelText READ overrideCancelText NOTIFY shownChanged)
    Q_PROPERTY(bool overrideCancelEnabled READ overrideCancelEnabled NOTIFY shownChanged)
    Q_PROPERTY(bool unoccOpen READ unoccOpen NOTIFY shownChanged)
    Q_PROPERTY(QString unoccTitle READ unoccTitle CONSTANT)
    Q_PROPERTY(QString unoccText READ unoccText CONSTANT)
public:
    using ScreenPart::ScreenPart;

    QObject *anchor() const { return m_anchor; }
    bool modeCalloutOpen() const { return m_modeOpen; }
    QStringList modeLabels() const { return m_modeLabels; }
    int modeSelectedIndex() const { return m_modeSelected; }
    bool overrideCalloutOpen() const { return m_overrideOpen; }
    QString overrideCancelText() const { return m_cancelText; }
    bool overrideCancelEnabled() const { return m_cancelEnabled; }
    bool unoccOpen() const { return m_unoccOpen; }
    QString unoccTitle() const;
    QString unoccText() const;
    bool anyOpen() const { return m_modeOpen || m_overrideOpen || m_unoccOpen; }

    // The mode callout at `anchor`, its bar's entries and the lit one.
    void openMode(QObject *anchor, const QStringList &labels, int selected)
    {
        setAnchor(anchor);
        set(m_modeLabels, labels);
        set(m_modeSelected, selected);
        set(m_modeOpen, true);
    }
    // The override picker at `anchor`, with its cancel button's caption and
    // whether it acts.
    void openOverride(QObject *anchor, const QString &cancelText, bool cancelEnabled)
    {
        setAnchor(anchor);
        set(m_cancelText, cancelText);
        set(m_cancelEnabled, cancelEnabled);
        set(m_overrideOpen, true);
    }
    void openUnocc() { set(m_unoccOpen, true); }
    void closeMode()
    {
        setAnchor(nullptr);
        set(m_modeOpen, false);
    }
    // The override picker and the question.
    void closeOverride()
    {
        setAnchor(nullptr);
        set(m_overrideOpen, false);
        set(m_unoccOpen, false);
    }
    void closeUnocc() { set(m_unoccOpen, false); }
    void closeAll()
    {
        closeMode();
        closeOverride();
    }

private:
    void setAnchor(QObject *anchor)
    {
        if (m_anchor == anchor)
            return;
        m_anchor = anchor;
        markShown();
    }

    QPointer<QObject> m_anchor;
    bool m_modeOpen = false;
    QStringList m_modeLabels;
    int m_modeSelected = -1;
    bool m_overrideOpen = false;
    QString m_cancelText;
    bool m_cancelEnabled = false;
    bool m_unoccOpen = false;
};

// The busy pop-up of a send and the message of a failed one.
class ControlAlertPart : public ScreenPart
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loadingOpen READ loadingOpen NOTIFY shownChanged)
    Q_PROPERTY(bool open READ open NOTIFY shownChanged)
    Q_PROPERTY(QString text READ text NOTIFY shownChanged)
public:
    using ScreenPart::ScreenPart;

    bool loadingOpen() const { return m_loading; }
    bool open() const { return m_open; }
    QString text() const { return m_text; }

    void setLoadingOpen(bool on) { set(m_loading, on); }
    void openWith(const QString &text)
    {
        set(m_text, text);
        set(m_open, true);
    }
    void close() { set(m_open, false); }

private:
    bool m_loading = false;
    bool m_open = false;
    QString m_text;
};
