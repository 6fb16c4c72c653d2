#pragma once
// A fresh program for one test: the scripted platform with its own program folder, the
// process-wide state reset, and helpers to lay files into the folder.
#include "tests/support/ScriptedPlatform.h"

#include <QByteArray>
#include <QString>

struct AppFixture {
    AppFixture();
    ~AppFixture();

    ScriptedPlatform Platform;

    QString PathOf(const QString& name) const;
    void WriteFile(const QString& name, const QByteArray& bytes) const;
    QByteArray ReadFile(const QString& name) const;

    // A small style library: style 1 "One" with two elements, style 2 "Two" without.
    static QByteArray SmallLibrary();
};

// The texts a test types into a field one character at a time, as a keyboard would,
// Japanese included.
class QWidget;
void TypeText(QWidget* widget, const QString& text);
