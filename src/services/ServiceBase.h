#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>

#include "services/PendingCall.h"

class QNetworkAccessManager;

// What every endpoint client shares: the table of operations and the sending
// of one of them. A client is made for one request and holds nothing after it.
class ServiceBase
{
public:
    enum class Method { Get, Post };

    struct Operation
    {
        QString name;
        QString path;
        Method method = Method::Post;
        QStringList fields;
        QString contentType;
        PendingCall::Decoding decoding = PendingCall::Decoding::Text;
        // Harmless to receive twice (reads, sign-in). Anything else reaches
        // the service at most once per call: the network layer may not resend it.
        bool repeatable = false;
    };

    virtual ~ServiceBase() = default;

    QUrl baseUrl() const { return m_baseUrl; }
    const QList<Operation> &operations() const { return m_operations; }
    const Operation *operation(const QString &name) const;

    // The form body of an operation: names and values paired in table order,
    // percent-encoded; a value without value (a null QVariant) travels empty.
    static QByteArray encodeForm(const QStringList &fields, const QVariantList &values);
    // Numbers as their shortest decimal text (72, 72.5), texts unchanged.
    static QString valueText(const QVariant &value);

    // The network access shared by every client of the process.
    static QNetworkAccessManager &network();
    // The access for operations sent at most once: its connections are never
    // kept, so such a request never lands on one the server has closed meanwhile.
    static QNetworkAccessManager &onceNetwork();
    static void resetNetworkForTest();

protected:
    ServiceBase() = default;
    // Builds the table and runs the hook; called by each concrete client's
    // constructor, where the hook already dispatches to the subclass.
    void initializeService(const QUrl &baseUrl, QList<Operation> operations);
    virtual void preInitializeService() {}

    PendingCall *send(const QString &name, const QVariantList &values) const;

private:
    QUrl m_baseUrl;
    QList<Operation> m_operations;
};
