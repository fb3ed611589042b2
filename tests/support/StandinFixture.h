#pragma once

// The stand-in cloud on loopback for the tests that talk to it: listening
// once per test case, and before each test every controller fresh, Config's
// endpoints pointed at it, the cloud back to its demo data with no requests
// kept. A test class derives from it and calls listenCloud() from its
// initTestCase() and freshCloud() from its init(). Header-only; its users
// link the stand-in.

#include "StandinServer.h"
#include "TestSupport.h"

#include "utils/Config.h"

#include <QHostAddress>
#include <QObject>

class StandinFixture : public QObject
{
protected:
    StandinServer m_cloud;

    enum class Account { Demo, None };
    enum class Endpoints { Mobile, MobileAndWeb };

    // For initTestCase: the cloud listening, holding the demo account unless
    // the tests make their own accounts.
    bool listenCloud(Account account = Account::Demo)
    {
        m_demo = account == Account::Demo;
        if (m_demo)
            m_cloud.setDemoAccount(TestSupport::DemoEmail, TestSupport::DemoPassword);
        return m_cloud.listen(QHostAddress::LocalHost, 0) != 0;
    }
    QString cloudUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_cloud.port()); }

    // For init: every controller fresh and pointed at the cloud, which holds
    // its demo data again and has forgotten what it received.
    bool freshCloud(Endpoints endpoints = Endpoints::Mobile)
    {
        TestSupport::resetAll();
        if (!Config::setMobileEndpoint(cloudUrl()).isEmpty())
            return false;
        if (endpoints == Endpoints::MobileAndWeb && !Config::setWebEndpoint(cloudUrl()).isEmpty())
            return false;
        m_cloud.reset();
        if (m_demo)
            m_cloud.setDemoAccount(TestSupport::DemoEmail, TestSupport::DemoPassword);
        m_cloud.clearRequests();
        return true;
    }

private:
    bool m_demo = true;
};
