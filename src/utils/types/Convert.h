#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Shared readings of the service's dynamic values and the display texts
// built from them.
class Convert
{
public:
    Convert() = delete;

    // A copy that shares nothing observable with the source: JSON values are
    // copy-on-write, so a later edit of either never shows in the other.
    template <typename T>
    static T clone(const T &value) { return value; }

    // An answer of the mobile endpoint as a JSON object; none when it is empty
    // or not JSON. A top-level list is JSON without any of the fields read.
    static std::optional<QJsonObject> parseAnswer(const QString &text);
    // The same reading of an answer already decoded (PendingCall::decoded()):
    // none when it was not JSON, an empty object for a list.
    static std::optional<QJsonObject> answerOf(const QJsonValue &decoded);
    // Present and not false, 0, an empty text or null.
    static bool countsAsTrue(const QJsonValue &value);
    // Loose comparison with 1: the number 1, true, or a text that reads as 1.
    static bool equalsOne(const QJsonValue &value);
    // The value read as a number: numbers as they are, numeric texts, true 1,
    // false 0, null 0. Absent, non-numeric texts, lists and objects: none.
    static std::optional<double> toNumber(const QJsonValue &value);
    // Like toNumber, with NaN for "no number" so arithmetic and comparisons
    // behave as with a missing value (every comparison false).
    static double toDouble(const QJsonValue &value);
    // Shortest decimal text: 72, 72.5; empty for a non-finite number.
    static QString numberText(double value);
    // A value as the text it travels or shows as: texts unchanged, numbers as
    // numberText, true/false as 1/0; absent and null give an empty text.
    static QString valueText(const QJsonValue &value);
    // A number for display: a number as numberText, a text that reads as a
    // finite number as it came (trimmed); anything else, "NaN" and "Infinity"
    // among them, gives `missing`.
    static QString numberDisplayText(const QJsonValue &value, const QString &missing = QStringLiteral("--"));
    // A temperature for display: the number followed by "°"; "--" when
    // there is no reading (absent, null, empty text, "--" or not a number).
    static QString temperatureText(const QJsonValue &value);
};
