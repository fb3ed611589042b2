#pragma once

#include <QString>

// The text rules of the account screens, as pure functions so they can be
// checked keystroke by keystroke without a screen.
namespace SignupInput {

// What the identifier input shows after one change of its text.
struct DeviceIdEdit
{
    QString text;          // the input's new text
    QString cache;         // what the next change is compared with
    bool caretToEnd = false;
};

// previous: the text as the formatter last left it; typed: the input's text
// after the user's change. Shorter than before is a deletion, which only
// takes a colon's digit along; anything else is reformatted into pairs of
// hexadecimal digits joined by colons, at most eight pairs.
DeviceIdEdit formatDeviceId(const QString &previous, const QString &typed);

// Exactly eight pairs of hexadecimal digits joined by single colons.
bool isDeviceId(const QString &text);

// The verification code as typed or pasted: digits only, the first 23.
QString verificationCode(const QString &typed);

QString repeatString(const QString &text, int times);

// What a field mask shows for an input: the text, one star per character
// when the input hides its text, or the prompt when the text is empty.
QString maskText(const QString &text, bool password, const QString &prompt);

} // namespace SignupInput
