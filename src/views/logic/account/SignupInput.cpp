/*
 * Turns raw input text into what an input or its mask shows, keeping no state: the caller stores
 * the returned cache and passes it back as previous.
 */
#include "views/logic/account/SignupInput.h"

#include <QRegularExpression>

namespace SignupInput {

namespace {
// Eight pairs of digits and seven colons: 16 + 7 = 23.
constexpr int DeviceIdLength = 23;
constexpr int CodeLength = 23;

bool isHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
} // namespace

DeviceIdEdit formatDeviceId(const QString &previous, const QString &typed)
{
    DeviceIdEdit edit;
    if (previous.length() > typed.length()) {
        // Deleting a colon takes the digit before it too, so the text never
        // ends in half a pair followed by its separator.
        edit.text = typed;
        // Deleting the colon of "AB:" leaves "AB", length 2, so the B goes too and "A" remains.
        // Deleting the C of "AB:C" leaves length 3 and nothing more is cut.
        if ((typed.length() + 1) % 3 == 0)
            edit.text.chop(1);
        edit.cache = edit.text;
        return edit;
    }
    QString out;
    out.reserve(DeviceIdLength + 1);
    for (QChar c : typed) {
        if (c == u':' || !isHex(c))
            continue;
        out.append(c);
        // The colon follows a pair's second digit at once: "AB" becomes "AB:".
        if ((out.length() + 1) % 3 == 0)
            out.append(u':');
    }
    // The eighth pair gets a colon as well; the cut drops it and any digits after it.
    out.truncate(DeviceIdLength);
    edit.text = out;
    edit.cache = out;
    edit.caretToEnd = true;
    return edit;
}

bool isDeviceId(const QString &text)
{
    // Built once, on the first call.
    static const QRegularExpression pattern(
        QStringLiteral("\\A[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){7}\\z"));
    return pattern.match(text).hasMatch();
}

QString verificationCode(const QString &typed)
{
    QString out;
    for (QChar c : typed) {
        if (out.length() == CodeLength)
            break;
        if (c >= u'0' && c <= u'9')
            out.append(c);
    }
    return out;
}

QString repeatString(const QString &text, int times)
{
    return times > 0 ? text.repeated(times) : QString();
}

QString maskText(const QString &text, bool password, const QString &prompt)
{
    if (text.isEmpty())
        return prompt;
    return password ? repeatString(QStringLiteral("*"), int(text.length())) : text;
}

} // namespace SignupInput
