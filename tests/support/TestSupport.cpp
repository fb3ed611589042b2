/*
 * Returns process-wide test state to a starting point: resetAll() runs the reset hooks, then gives
 * the local store a file under tempPath()'s directory and installs an in-memory credential store.
 */
#include "TestSupport.h"

#include "controllers/Locations.h"
#include "controllers/Login.h"
#include "services/ServiceBase.h"
#include "utils/AppLifecycle.h"
#include "utils/Config.h"
#include "utils/CredentialStore.h"
#include "utils/Descriptor.h"
#include "utils/DeviceProfile.h"
#include "utils/EventChannel.h"
#include "utils/LocalStore.h"
#include "utils/Platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace TestSupport {

QString tempPath(const QString &name)
{
    // Created on the first call, then shared by later calls until the process exits.
    static QTemporaryDir dir;
    return dir.filePath(name);
}

void resetAll()
{
    static int n = 0;
    Login::resetForTest();
    Locations::resetForTest();
    Timezone::resetForTest();
    Config::resetForTest();
    Descriptor::setForTest(QStringLiteral("com.norlet.cloud"));
    AppLifecycle::resetForTest();
    AppEvents::resetForTest();
    Platform::resetForTest();
    DeviceProfile::resetForTest();
    // The counter gives store-1.ini, then store-2.ini, so no call reuses an earlier file.
    const QString store = tempPath(QStringLiteral("store-%1.ini").arg(++n));
    QFile::remove(store);
    LocalStore::useFile(store);
    CredentialStore::setInstance(std::make_unique<MemoryCredentialStore>());
}

} // namespace TestSupport
