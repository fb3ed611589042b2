#pragma once

#include <QString>

// Shared test set-up: every test case starts from a fresh process state.
namespace TestSupport {

// Resets every controller and shared mechanism, installs an in-memory
// credential store and points the local store at a fresh temporary file.
void resetAll();

// A temporary file path private to this test process.
QString tempPath(const QString &name);

} // namespace TestSupport
