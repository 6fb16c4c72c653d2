#pragma once
// The real platform layer over Qt: modal message boxes and dialogs, the shell, keystrokes
// and, from the windowless base, the system queries.
#include "platform/SystemPlatform.h"
#include "platform/Translations.h"

class QtPlatform : public SystemPlatform {
public:
    QSize ScreenTwips() const override;
    MsgAnswer MessageBox(const QString& text, MsgButtons buttons, int defaultButton, MsgIcon icon) override;
    int ShowOpen(CommonDialog& dialog) override;
    int ShowSave(CommonDialog& dialog) override;
    int ShowPrinter(CommonDialog& dialog) override;
    int ShowFont(CommonDialog& dialog) override;
    Printer& DefaultPrinter() override;
    QStringList ChooseFiles(const QString& title, const QString& filter) override;
    QString ChooseFolder(const QString& title) override;
    std::optional<QString> AskText(const QString& title, const QString& prompt, const QString& initial) override;
    std::optional<Rgb> ChooseColour(const QString& title, Rgb initial) override;
    int RunDialog(QDialog& dialog) override;
    int ShellOpen(const QString& path) override;
    void ShowHelp(const QString& path, bool inProgram) override;
    void ShowHelpWindow(const QString& path) override;
    void SendKeystroke(Keystroke key) override;
    void EndProgram() override;
};

// "desc|pattern|desc|pattern" as a Qt name filter list; patterns match either letter case,
// since the file systems here tell "A.KVT" from "a.kvt".
QStringList QtNameFilters(const QString& filter);

// What the program sets up once its QApplication exists: the language of its own texts and of
// Qt's dialogs and buttons (InstallLanguage; Japanese also installs Qt's Japanese catalogue), and
// the faces the styles name mapped to installed ones. Called again, it replaces the language.
void PrepareApplication(UiLanguage language = UiLanguage::Japanese);
