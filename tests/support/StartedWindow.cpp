/*
 * Writes a style library before starting the program, since StartUp fails without a readable one
 * and Form then stays null.
 */
#include "tests/support/StartedWindow.h"

#include "app/MainForm.h"
#include "app/Startup.h"
#include "core/LabelModel.h"

StartedWindow::StartedWindow()
{
    App.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
    if (StartUp(QString()))
        Form = MainWindow();
}

QStringList WindowFields(const MainForm& form)
{
    QStringList texts;
    for (int i = 0; i < LabelFieldCount; ++i)
        texts << form.FieldText(i);
    return texts;
}
