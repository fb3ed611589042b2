/*
 * Keeps one shared object that reports whether the soft keyboard is open and how tall it is.
 * Readings come from Qt's input method unless a simulated state is set, which replaces both the
 * visibility and the rectangle and mutes the platform's signals until it is reset.
 */
#include "components/SoftKeyboard.h"

#include "utils/Platform.h"

#include <QGuiApplication>
#include <QInputMethod>

#include <memory>

namespace {
std::unique_ptr<SoftKeyboard> &holder()
{
    // Built on first use; the pointer keeps ownership for the life of the process.
    static std::unique_ptr<SoftKeyboard> h;
    return h;
}
} // namespace

SoftKeyboard::SoftKeyboard()
{
    if (QInputMethod *im = qGuiApp ? QGuiApplication::inputMethod() : nullptr) {
        connect(im, &QInputMethod::visibleChanged, this, [this] {
            if (!m_simulated)
                emit changed();
        });
        connect(im, &QInputMethod::keyboardRectangleChanged, this, [this] {
            if (!m_simulated)
                emit changed();
        });
    }
}

SoftKeyboard *SoftKeyboard::instance()
{
    auto &h = holder();
    if (!h)
        h.reset(new SoftKeyboard);
    return h.get();
}

SoftKeyboard *SoftKeyboard::create(QQmlEngine *, QJSEngine *)
{
    SoftKeyboard *k = instance();
    // The static holder owns the object, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(k, QJSEngine::CppOwnership);
    return k;
}

void SoftKeyboard::resetForTest()
{
    // Creates no instance, and signals only if a simulation was in force.
    if (auto &h = holder(); h && h->m_simulated) {
        h->m_simulated.reset();
        emit h->changed();
    }
}

bool SoftKeyboard::isVisible() const
{
    if (m_simulated)
        return m_simulated->visible;
    QInputMethod *im = qGuiApp ? QGuiApplication::inputMethod() : nullptr;
    return im && im->isVisible();
}

QRectF SoftKeyboard::rect() const
{
    if (m_simulated)
        return m_simulated->rect;
    QInputMethod *im = qGuiApp ? QGuiApplication::inputMethod() : nullptr;
    return im ? im->keyboardRectangle() : QRectF();
}

int SoftKeyboard::heightDevicePixels() const
{
    // A closed keyboard counts as 0, whatever rectangle is still reported.
    return isVisible() ? Platform::devicePixels(rect().height()) : 0;
}

int SoftKeyboard::heightUnits() const
{
    return Platform::universalPixels(heightDevicePixels());
}

void SoftKeyboard::simulate(bool visible, const QRectF &rect)
{
    SoftKeyboard *k = instance();
    k->m_simulated = Simulated{visible, rect};
    emit k->changed();
}
