#pragma once

#include <QString>

// Shared test set-up: every test case starts from a fresh process state.
namespace TestSupport {

// The account the stand-in cloud is given and the screen tests sign in with.
inline const QString DemoEmail = QStringLiteral("Demo.Owner@Norlet.example");
inline const QString DemoPassword = QStringLiteral("warm-house-42");

// Resets every controller and shared mechanism, installs an in-memory
// credential store and points the local store at a fresh temporary file.
void resetAll();

// A temporary file path private to this test process.
QString tempPath(const QString &name);

} // namespace TestSupport
