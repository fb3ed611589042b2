#include "utils/types/Convert.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>

#include <cmath>
#include <limits>

std::optional<QJsonObject> Convert::parseAnswer(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError)
        return std::nullopt;
    return doc.isObject() ? doc.object() : QJsonObject();
}

std::optional<QJsonObject> Convert::answerOf(const QJsonValue &decoded)
{
    // A JSON null was decoded, so it gives an empty object; undefined alone means there was no
    // answer.
    if (decoded.isUndefined())
        return std::nullopt;
    return decoded.isObject() ? decoded.toObject() : QJsonObject();
}

bool Convert::countsAsTrue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null:
        return false;
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        return d != 0 && !std::isnan(d);
    }
    case QJsonValue::String:
        // Only the length counts: the texts "0" and "false" are true here.
        return !value.toString().isEmpty();
    case QJsonValue::Array:
    case QJsonValue::Object:
        // Empty lists and objects count as true too; the location page relies on this for an empty
        // forecast.
        return true;
    }
    return false;
}

bool Convert::equalsOne(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return value.toDouble() == 1;
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::String: {
        // "1", " 1 " and "1.0" all match, since the text is trimmed and compared as a number.
        const auto n = toNumber(value);
        return n && *n == 1;
    }
    default:
        return false;
    }
}

std::optional<double> Convert::toNumber(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::Bool:
        return value.toBool() ? 1.0 : 0.0;
    case QJsonValue::Null:
        return 0.0;
    case QJsonValue::String: {
        const QString text = value.toString().trimmed();
        // Unlike null, which reads as 0, an empty text is no number.
        if (text.isEmpty())
            return std::nullopt;
        bool ok = false;
        // The C locale keeps the point as decimal sign whatever the user's language. Texts such as
        // "inf" and "nan" can convert successfully, hence the finite check.
        const double d = QLocale::c().toDouble(text, &ok);
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        return d;
    }
    default:
        return std::nullopt;
    }
}

double Convert::toDouble(const QJsonValue &value)
{
    return toNumber(value).value_or(std::numeric_limits<double>::quiet_NaN());
}

QString Convert::numberText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return QStringLiteral("0"); // no "-0"
    // Fixed notation keeps whole numbers free of exponents (1000000, not
    // 1e+06); only the extremes use one.
    const double magnitude = std::fabs(value);
    // 1000000 is written in full, while 1e21 becomes "1e+21" and 0.0000005 becomes "5e-07".
    const char format = (magnitude >= 1e-6 && magnitude < 1e21) ? 'f' : 'g';
    return QString::number(value, format, QLocale::FloatingPointShortest);
}

QString Convert::valueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return numberText(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return {};
    }
}

QString Convert::numberDisplayText(const QJsonValue &value, const QString &missing)
{
    // Null and true/false read as numbers elsewhere, but show as no reading.
    if (!value.isDouble() && !value.isString())
        return missing;
    const auto number = toNumber(value);
    // toNumber() checks texts for being finite but passes JSON numbers through as they are, so the
    // check is needed here as well.
    if (!number || !std::isfinite(*number))
        return missing;
    // The text "72.50" keeps its last zero, while the number 72.5 shows as "72.5".
    return value.isDouble() ? numberText(value.toDouble()) : value.toString().trimmed();
}

QString Convert::temperatureText(const QJsonValue &value)
{
    // An empty placeholder marks "no reading", so the degree sign is added to real readings only:
    // 72 gives "72°", null gives "--".
    const QString text = numberDisplayText(value, QString());
    return text.isEmpty() ? QStringLiteral("--") : text + QChar(0x00B0);
}
