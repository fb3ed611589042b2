#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QRectF>

#include <optional>

// The soft keyboard as every screen reads it: open or not, and its height.
// The platform reports the keyboard in the window's coordinates, which are
// design units (the window is laid out at 160 dpi on every device); the
// screens take the height in device pixels and turn it into units with
// Platform::universalPixels, so search and feedback move by the same amount.
class SoftKeyboard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(int height READ heightUnits NOTIFY changed)
public:
    static SoftKeyboard *instance();
    static SoftKeyboard *create(QQmlEngine *, QJSEngine *);
    static void resetForTest();

    bool isVisible() const;
    // The keyboard's height in the device's pixels.
    int heightDevicePixels() const;
    // The same in design units: what a screen lifts its content by.
    int heightUnits() const;

    // Plays the platform opening (or closing) a keyboard that covers `rect`
    // of the window, as an input method would report it.
    static void simulate(bool visible, const QRectF &rect);

signals:
    void changed();

private:
    SoftKeyboard();

    QRectF rect() const;

    struct Simulated
    {
        bool visible;
        QRectF rect;
    };
    std::optional<Simulated> m_simulated;
};
