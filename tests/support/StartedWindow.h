#pragma once
// A program started as a person starts it, on the small style library, with its main window
// up: for the tests of what the window's commands do.
#include "tests/support/AppFixture.h"

#include <QStringList>

class MainForm;

struct StartedWindow {
    StartedWindow();

    AppFixture App;
    MainForm* Form = nullptr;   // none when the start failed
};

// The eight fields as the window shows them, in field order.
QStringList WindowFields(const MainForm& form);
