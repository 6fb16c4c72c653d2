#pragma once
// Tests that need permission bits to count run their program as the user nobody when the
// suite runs as root, for whom the bits count for nothing. That user may not reach the build:
// a checkout inside a folder only root may enter (a 0700 home) cannot be started by anyone
// else. Such a run gets a copy of what it starts, in a folder every user can reach.
#include <QString>
#include <QStringList>

constexpr unsigned NobodyId = 65534;

bool RunningAsRoot();

// A copy of the named files of folder (the program and what it reads beside itself) in a
// fresh folder that every user can enter and read, kept until the test program ends; the same
// copy for the same files. Empty when a file cannot be copied.
QString ReachableCopy(const QString& folder, const QStringList& names);

// A runtime folder ($XDG_RUNTIME_DIR) of the user nobody's own, mode 0700, kept until the test
// program ends: the suite's one belongs to root, and a program that cannot use it says so on
// its error stream.
QString NobodysRuntimeFolder();

// Makes the process the user nobody; for the child of a test run as root, before it starts
// its program. False when the switch failed.
bool BecomeNobody();
