#include "utils/Descriptor.h"

namespace {
QString g_id = QStringLiteral("com.norlet.cloud");
QString g_version = QStringLiteral(NORLET_VERSION);
} // namespace

QString Descriptor::applicationId()
{
    return g_id;
}

QString Descriptor::version()
{
    return g_version;
}

QString Descriptor::copyright()
{
    return QStringLiteral(NORLET_COPYRIGHT);
}

void Descriptor::set(const QString &applicationId, const QString &version)
{
    g_id = applicationId;
    g_version = version;
}

void Descriptor::setForTest(const QString &applicationId, const QString &version)
{
    set(applicationId, version);
}
