/*
 * Splits an address at its at sign and checks the characters and then the shape of each part,
 * collecting messages as it goes. An empty value or one with no at sign ends the check early with
 * at most one message. Otherwise several can come back together, but each part adds no more than
 * one about its shape. The order of the checks in validate() is the order of the messages.
 */
#include "views/logic/common/EmailValidator.h"

namespace {

// Characters allowed unquoted before the at sign (besides letters and digits).
bool isNameChar(QChar c)
{
    // The at sign is left out here, so validate() has to pass over it itself. Letters and digits
    // are those of Unicode, so é is accepted.
    static const QString specials = QStringLiteral("!#$%&'*+-/=?^_`{|}~.");
    return c.isLetterOrNumber() || specials.contains(c);
}

bool isDomainChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'.';
}

bool wellFormedName(const QString &name)
{
    return !name.startsWith(u'.') && !name.endsWith(u'.') && !name.contains(QLatin1String(".."));
}

bool wellFormedDomain(const QString &domain)
{
    // Splitting keeps empty labels, so "a..b" gives "a", "" and "b" and fails below, as does a
    // period at either end. The result holds at least one label, which last() relies on.
    const QStringList labels = domain.split(u'.');
    for (const QString &label : labels) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(u'-') || label.endsWith(u'-'))
            return false;
    }
    // The last label names the top-level domain: two or more letters.
    const QString &top = labels.last();
    if (top.size() < 2)
        return false;
    // Digits fail here though isDomainChar allows them: "host.c0m" is refused, "host.com" passes.
    for (QChar c : top) {
        if (!c.isLetter())
            return false;
    }
    return true;
}

} // namespace

QString EmailValidator::requiredMessage()
{
    return QStringLiteral("An e-mail address is required.");
}
QString EmailValidator::missingAtMessage()
{
    return QStringLiteral("The e-mail address is missing an at sign (@).");
}
QString EmailValidator::tooManyAtMessage()
{
    return QStringLiteral("The e-mail address has more than one at sign (@).");
}
QString EmailValidator::missingNameMessage()
{
    return QStringLiteral("The e-mail address is missing a name before the at sign (@).");
}
QString EmailValidator::badNameMessage()
{
    return QStringLiteral("The name before the at sign (@) cannot begin or end with a period or hold two in a row.");
}
QString EmailValidator::missingDomainMessage()
{
    return QStringLiteral("The e-mail address is missing a domain after the at sign (@).");
}
QString EmailValidator::missingPeriodMessage()
{
    return QStringLiteral("The domain of the e-mail address is missing a period (.).");
}
QString EmailValidator::badDomainMessage()
{
    return QStringLiteral("The domain of the e-mail address is not formatted correctly.");
}
QString EmailValidator::invalidCharacterMessage()
{
    return QStringLiteral("The e-mail address contains a character that is not allowed.");
}

QStringList EmailValidator::validate(const QString &value, bool required)
{
    if (value.isEmpty())
        return required ? QStringList{requiredMessage()} : QStringList{};

    QStringList errors;
    const qsizetype ats = value.count(u'@');
    // Without an at sign there is no name or domain to judge, so this message stands alone.
    if (ats == 0)
        return {missingAtMessage()};
    if (ats > 1)
        errors << tooManyAtMessage();

    const qsizetype at = value.lastIndexOf(u'@');
    const QString name = value.left(at);
    const QString domain = value.mid(at + 1);

    bool badChar = false;
    for (QChar c : name) {
        // Extra at signs land in the name and were already reported above, so they don't count as
        // bad characters too.
        if (c != u'@' && !isNameChar(c))
            badChar = true;
    }
    for (QChar c : domain) {
        if (!isDomainChar(c))
            badChar = true;
    }
    // One flag covers both parts, so the message appears once however many characters are wrong.
    if (badChar)
        errors << invalidCharacterMessage();

    if (name.isEmpty())
        errors << missingNameMessage();
    else if (!wellFormedName(name))
        errors << badNameMessage();

    if (domain.isEmpty())
        errors << missingDomainMessage();
    else if (!domain.contains(u'.'))
        errors << missingPeriodMessage();
    else if (!wellFormedDomain(domain))
        errors << badDomainMessage();

    return errors;
}
