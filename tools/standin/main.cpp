#include "StandinServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessaly-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in Tessaly Cloud with a demo account."));
    parser.addHelpOption();
    const QCommandLineOption hostOpt("host", "Address to listen on (default 127.0.0.1).", "address",
                                     "127.0.0.1");
    const QCommandLineOption portOpt("port", "Port of the mobile endpoint; 0 picks a free one "
                                     "(default 0, or 9090 with --cert/--key).", "port");
    const QCommandLineOption webPortOpt("web-port", "Extra plain-HTTP port serving only the web "
                                        "endpoint (states.json); 0 picks a free one.", "port");
    const QCommandLineOption certOpt("cert", "PEM certificate: serve the mobile endpoint over HTTPS.", "file");
    const QCommandLineOption keyOpt("key", "PEM private key for --cert.", "file");
    const QCommandLineOption faultOpt("fault", "Fault for the next answers of an operation, "
                                      "op:kind:count, op \"*\" for all; kinds close, drop, stall, drip, "
                                      "http500, empty, garbage, resultfalse. Repeatable.", "op:kind:count");
    const QCommandLineOption dripOpt("drip-ms", "Time between two bytes of a drip answer (default 1000).",
                                     "ms");
    const QCommandLineOption logOpt("log", "Append one JSON line per request to this file.", "file");
    const QCommandLineOption emailOpt("demo-email", "E-mail address of the demo account.", "email",
                                      StandinServer::defaultDemoEmail);
    const QCommandLineOption passwordOpt("demo-password", "Password of the demo account.", "password",
                                         StandinServer::defaultDemoPassword);
    const QCommandLineOption noStatesOpt("no-states", "Send the country list without any state or province, "
                                         "states_provinces as an empty list.");
    parser.addOptions({hostOpt, portOpt, webPortOpt, certOpt, keyOpt, faultOpt, dripOpt, logOpt, emailOpt, passwordOpt,
                       noStatesOpt});
    parser.process(app);

    QTextStream err(stderr);
    auto fail = [&err](const QString &message) {
        err << "tessaly-standin: " << message << Qt::endl;
        return 1;
    };

    StandinServer server;
    server.setDemoAccount(parser.value(emailOpt), parser.value(passwordOpt));
    server.setNoStates(parser.isSet(noStatesOpt));

    if (parser.isSet(certOpt) != parser.isSet(keyOpt))
        return fail(QStringLiteral("--cert and --key go together"));
    if (parser.isSet(certOpt)) {
        QString error;
        if (!server.setTlsFiles(parser.value(certOpt), parser.value(keyOpt), &error))
            return fail(error);
    }

    for (const QString &faultText : parser.values(faultOpt)) {
        const QStringList parts = faultText.split(u':');
        bool ok = parts.size() == 2 || parts.size() == 3;
        const int count = parts.size() == 3 ? parts[2].toInt(&ok) : 1;
        if (!ok || !server.injectFault(parts[0], parts[1], count))
            return fail(QStringLiteral("bad --fault %1 (expected op:kind:count)").arg(faultText));
    }

    if (parser.isSet(dripOpt)) {
        bool dripOk = false;
        const int ms = parser.value(dripOpt).toInt(&dripOk);
        if (!dripOk || ms <= 0)
            return fail(QStringLiteral("bad --drip-ms"));
        server.setDripIntervalMs(ms);
    }

    if (parser.isSet(logOpt) && !server.setRequestLog(parser.value(logOpt)))
        return fail(QStringLiteral("cannot open log file %1").arg(parser.value(logOpt)));

    const QHostAddress host(parser.value(hostOpt));
    if (host.isNull())
        return fail(QStringLiteral("bad --host %1").arg(parser.value(hostOpt)));

    auto portValue = [&](const QCommandLineOption &opt, quint16 fallback, bool *ok) -> quint16 {
        if (!parser.isSet(opt)) {
            *ok = true;
            return fallback;
        }
        const uint v = parser.value(opt).toUInt(ok);
        *ok = *ok && v <= 65535;
        return quint16(v);
    };
    bool ok = false;
    const quint16 wanted = portValue(portOpt, server.tlsEnabled() ? 9090 : 0, &ok);
    if (!ok)
        return fail(QStringLiteral("bad --port"));
    const quint16 port = server.listen(host, wanted);
    if (port == 0)
        return fail(QStringLiteral("cannot listen on %1:%2").arg(host.toString()).arg(wanted));

    QTextStream out(stdout);
    out << "listening " << port << Qt::endl;

    if (parser.isSet(webPortOpt)) {
        const quint16 wantedWeb = portValue(webPortOpt, 0, &ok);
        if (!ok)
            return fail(QStringLiteral("bad --web-port"));
        const quint16 webPort = server.listenWeb(host, wantedWeb);
        if (webPort == 0)
            return fail(QStringLiteral("cannot listen on %1:%2").arg(host.toString()).arg(wantedWeb));
        out << "web-listening " << webPort << Qt::endl;
    }

    return app.exec();
}
