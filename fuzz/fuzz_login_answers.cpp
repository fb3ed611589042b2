// Arbitrary answer bodies into every answer handler of Login. The first byte
// picks the handler (and whether its fault handler runs instead); the rest is
// the body as it would arrive from the service.

#include "controllers/Locations.h"
#include "controllers/Login.h"
#include "utils/EventChannel.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const char *const Operations[] = {"login", "feedback", "states", "account", "userAccount", "verifyAccount",
                                  "verifyUserAccount"};
constexpr std::size_t OperationCount = sizeof(Operations) / sizeof(Operations[0]);

QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "fuzz_login_answers";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

int g_events = 0;

// Counts Login's events; the channel is new after every reset.
void listen()
{
    QObject::connect(Login::events(), &EventChannel::fired, [] { ++g_events; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool listening = (application(), listen(), true);
    (void)listening;
    if (size == 0)
        return 0;
    const uint8_t selector = data[0];
    const QString body = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QString operation = QString::fromLatin1(Operations[selector % OperationCount]);
    if (selector & 0x80)
        operation.prepend(QLatin1String("fault:"));

    g_events = 0;
    Login::injectAnswerForTest(operation, body);
    // Every answer, whatever it holds, ends its operation in exactly one event.
    if (g_events != 1)
        std::abort();

    // What a screen reads after the event: every getter must stay in range.
    (void)Login::token();
    (void)Login::personname();
    (void)Login::countriesSelectedCode();
    (void)Login::accountError();
    (void)Locations::locationObject();
    (void)Locations::equipmentObject();
    (void)Locations::alertCount();
    (void)Locations::equipmentCount();

    // The state carries over between inputs on purpose (a list from one sign-in
    // meets the next answer), but is reset now and then to keep runs varied.
    static unsigned runs = 0;
    if (++runs % 64 == 0) {
        Login::resetForTest();
        Locations::resetForTest();
        listen();
    }
    return 0;
}
