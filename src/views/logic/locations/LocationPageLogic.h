/*
 * Holds the inputs of one page and a single snapshot, m_v, from which the getters of the displayed
 * values read. The inputs are the record and the tablet flag, or a model and an index that supply
 * the record. Setting an input stores it, announces it and then has the snapshot worked out again.
 * The snapshot is replaced as a whole, so the getters agree with one another whenever a value's
 * signal arrives.
 */
#pragma once

#include "views/logic/locations/LocationsModels.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

// What one page of the locations pager shows of its location: on a phone the
// name (one line, or two for a shared location), the current weather and the
// next three days. Each value announces a change only when it differs, so a
// page given an unchanged record does no work.
class LocationPageLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QJsonObject record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(bool tablet READ tablet WRITE setTablet NOTIFY tabletChanged)
    // Alternatively the page reads its record straight from the pager's
    // model, so a changed location reaches it without a round trip through
    // script values.
    Q_PROPERTY(LocationPagesModel *pages READ pages WRITE setPages NOTIFY sourceChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY sourceChanged)

    Q_PROPERTY(QString nameText READ nameText NOTIFY nameTextChanged)
    Q_PROPERTY(bool nameVisible READ nameVisible NOTIFY nameVisibleChanged)
    Q_PROPERTY(bool name2Visible READ name2Visible NOTIFY name2VisibleChanged)
    Q_PROPERTY(QString name2Title READ name2Title NOTIFY name2TitleChanged)
    Q_PROPERTY(QString name2SubTitle READ name2SubTitle NOTIFY name2SubTitleChanged)

    Q_PROPERTY(bool weatherVisible READ weatherVisible NOTIFY weatherVisibleChanged)
    Q_PROPERTY(bool errorVisible READ errorVisible NOTIFY errorVisibleChanged)
    Q_PROPERTY(QString mainImageSource READ mainImageSource NOTIFY mainImageSourceChanged)
    Q_PROPERTY(QString nowText READ nowText NOTIFY nowTextChanged)
    Q_PROPERTY(QString outText READ outText NOTIFY outTextChanged)
    Q_PROPERTY(int outFontSize READ outFontSize NOTIFY outFontSizeChanged)
    Q_PROPERTY(int outTop READ outTop NOTIFY outTopChanged)
    Q_PROPERTY(QString hiText READ hiText NOTIFY hiTextChanged)
    Q_PROPERTY(QString loText READ loText NOTIFY loTextChanged)
    Q_PROPERTY(QString humidityText READ humidityText NOTIFY humidityTextChanged)
    Q_PROPERTY(QStringList forecastImages READ forecastImages NOTIFY forecastImagesChanged)
    Q_PROPERTY(QStringList forecastNames READ forecastNames NOTIFY forecastNamesChanged)
    Q_PROPERTY(QStringList forecastHiLos READ forecastHiLos NOTIFY forecastHiLosChanged)

public:
    explicit LocationPageLogic(QObject *parent = nullptr);

    QJsonObject record() const { return m_record; }
    void setRecord(const QJsonObject &record);
    bool tablet() const { return m_tablet; }
    void setTablet(bool tablet);
    LocationPagesModel *pages() const { return m_pages; }
    // The model is not owned. Passing null detaches the page from it, and the last record stays
    // shown.
    void setPages(LocationPagesModel *pages);
    int index() const { return m_index; }
    void setIndex(int index);

    QString nameText() const { return m_v.nameText; }
    // Always the opposite of name2Visible, so one form of the name is on at a time.
    bool nameVisible() const { return m_v.nameVisible; }
    bool name2Visible() const { return m_v.name2Visible; }
    QString name2Title() const { return m_v.name2Title; }
    QString name2SubTitle() const { return m_v.name2SubTitle; }
    bool weatherVisible() const { return m_v.weatherVisible; }
    // False together with weatherVisible until the first record that is not empty; from then on
    // exactly one of the two is true.
    bool errorVisible() const { return m_v.errorVisible; }
    QString mainImageSource() const { return m_v.mainImageSource; }
    QString nowText() const { return m_v.nowText; }
    QString outText() const { return m_v.outText; }
    int outFontSize() const { return m_v.outFontSize; }
    int outTop() const { return m_v.outTop; }
    QString hiText() const { return m_v.hiText; }
    QString loText() const { return m_v.loText; }
    QString humidityText() const { return m_v.humidityText; }
    // This list and the two below run in parallel with three entries each; entry 0 is forecast day
    // 1, and a day without data is an empty string in all three.
    QStringList forecastImages() const { return m_v.forecastImages; }
    QStringList forecastNames() const { return m_v.forecastNames; }
    QStringList forecastHiLos() const { return m_v.forecastHiLos; }

    // How many times a data change altered what the page shows.
    int redrawCount() const { return m_redraws; }

signals:
    // Sent before the displayed values are worked out again, so a handler that needs those should
    // wait for changed() or for the value's own signal.
    void recordChanged();
    void tabletChanged();
    // Shared by pages and index, and sent before the new row is read.
    void sourceChanged();
    // After each data change that altered anything shown.
    void changed();
    void nameTextChanged();
    void nameVisibleChanged();
    void name2VisibleChanged();
    void name2TitleChanged();
    void name2SubTitleChanged();
    void weatherVisibleChanged();
    void errorVisibleChanged();
    void mainImageSourceChanged();
    void nowTextChanged();
    void outTextChanged();
    void outFontSizeChanged();
    void outTopChanged();
    void hiTextChanged();
    void loTextChanged();
    void humidityTextChanged();
    void forecastImagesChanged();
    void forecastNamesChanged();
    void forecastHiLosChanged();


private:
    // The displayed values at one moment. A field added here joins the equality test by itself,
    // but it also needs its own comparison in onDataChange; otherwise its change would reach only
    // changed() and the redraw count, and not its own bindings.
    struct Shown
    {
        QString nameText;
        bool nameVisible = true;
        bool name2Visible = false;
        QString name2Title;
        QString name2SubTitle;
        bool weatherVisible = false;
        bool errorVisible = false;
        QString mainImageSource;
        QString nowText;
        QString outText;
        // Size and top start at the values used up to 99 degrees, so a first reading of 72 sends
        // no signal for either.
        int outFontSize = 42;
        int outTop = 44;
        QString hiText;
        QString loText;
        QString humidityText;
        // The three slots must exist from the start, because onDataChange writes them by index and
        // never appends.
        QStringList forecastImages{QString(), QString(), QString()};
        QStringList forecastNames{QString(), QString(), QString()};
        QStringList forecastHiLos{QString(), QString(), QString()};
        friend bool operator==(const Shown &, const Shown &) = default;
    };
    void onDataChange();
    void readFromModel();

    QJsonObject m_record;
    // Becomes null by itself when the model is destroyed, which readFromModel checks for.
    QPointer<LocationPagesModel> m_pages;
    // -1 stands for no row yet and fails the range check in readFromModel.
    int m_index = -1;
    bool m_tablet = false;
    Shown m_v;
    // Goes up once per altered snapshot, however many values differ: 99 to 100 degrees changes the
    // text, size and top but adds one.
    int m_redraws = 0;
};
