#pragma once
// A fresh program for one test: the scripted platform with its own program folder, the
// process-wide state reset, and helpers to lay files into the folder.
#include "tests/support/ScriptedPlatform.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

struct AppFixture {
    AppFixture();
    ~AppFixture();

    ScriptedPlatform Platform;
    // The user's own folders ($XDG_CONFIG_HOME, $XDG_STATE_HOME, $XDG_DATA_HOME, $XDG_CACHE_HOME) point into a
    // fresh folder of the test's, so nothing of the real user's files is read or written;
    // the variables are put back afterwards.
    QTemporaryDir UserHome;
    QString UserPath(const QString& relative) const;

    QString PathOf(const QString& name) const;
    void WriteFile(const QString& name, const QByteArray& bytes) const;
    QByteArray ReadFile(const QString& name) const;

    // A small style library: style 1 "One" with two elements, style 2 "Two" without.
    static QByteArray SmallLibrary();

private:
    QList<QPair<QByteArray, QByteArray>> savedEnvironment_;
};

// The texts a test types into a field one character at a time, as a keyboard would,
// Japanese included.
class QWidget;
void TypeText(QWidget* widget, const QString& text);
