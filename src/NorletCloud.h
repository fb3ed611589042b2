#pragma once

#include <QObject>
#include <QSize>
#include <QStringList>
#include <memory>

class QGuiApplication;
class QQmlApplicationEngine;
class QQmlComponent;
class QQuickWindow;

// The root of the application: reads the settings, measures the device, picks
// the phone or the tablet navigator once and shows it in a window sized to the
// device in 160-dpi design units.
class NorletCloud : public QObject
{
    Q_OBJECT
public:
    NorletCloud(QGuiApplication &app, const QString &applicationId);
    ~NorletCloud() override;

    // Reads the settings before any window exists. Returns an error (or the
    // help text), else an empty string.
    static QString configure(const QStringList &arguments);
    bool start();
    // The root window, once started.
    QQuickWindow *window() const;

    static QString navigatorUrlFor(const QString &deviceType);
    // The window's size in design units for a device profile.
    static QSize designSize(const QSize &pixels, double dpi);

private:
    // --first-frame-exit: the start-up benchmark's marks.
    static bool &exitAfterFirstFrames();
    void reportFirstFrames(QQuickWindow *window);

    QGuiApplication &m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // The navigator's types, loading while the splash shows.
    std::unique_ptr<QQmlComponent> m_navigator;
    bool m_fontsIn = false;
};
