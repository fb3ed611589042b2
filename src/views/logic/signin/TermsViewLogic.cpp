#include "views/logic/signin/TermsViewLogic.h"

#include <QFile>

TermsViewLogic::TermsViewLogic(QObject *parent)
    : ScreenLogic(parent)
    , m_source(packagedPath())
{
}

QString TermsViewLogic::packagedPath()
{
    // Packaged inside the executable's resources rather than beside it in
    // the installation folder: the same on every platform, and it cannot go
    // missing or be swapped for other markup on disk.
    return QStringLiteral(":/com/norlet/other/Terms.html");
}

void TermsViewLogic::setSource(const QString &path)
{
    if (path == m_source)
        return;
    m_source = path;
    emit sourceChanged();
}

void TermsViewLogic::onActivated()
{
    view_activateHandler();
}

void TermsViewLogic::view_activateHandler()
{
    QString text;
    QFile file(m_source);
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromLocal8Bit(file.readAll());
    // Read every time, so a file that changed or vanished shows as it is now.
    if (text != m_text) {
        m_text = text;
        emit textChanged();
    }
}

void TermsViewLogic::close_clickHandler()
{
    emit closeRequested();
}
