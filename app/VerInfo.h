#pragma once
// The About box: the program's name and version, its author and contact address, and the
// program file's name, folder, full version and copyright holder.
#include "app/ProgramIcon.h"

#include <QDialog>
#include <QIcon>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class VerInfo : public QDialog {
    Q_OBJECT
public:
    explicit VerInfo(QWidget* owner = nullptr);

    // Controls, named as the box's table names them.
    std::array<QLabel*, 7> label{};
    QLabel* Ver = nullptr;
    QLabel* Image = nullptr;
    QLabel* Author = nullptr;
    QLineEdit* MailAdd = nullptr;
    QGroupBox* EXE_Info = nullptr;
    QLabel* EXEName = nullptr;
    QLabel* Directory = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QPushButton* Ok_Key = nullptr;

private:
    void BuildControls();
    void Load();
};

// The About command: loads the box afresh, shows it modally and unloads it when it closes.
void ShowVerInfo(QWidget* owner);

// "5.00": the major version, then the minor one with at least two digits.
QString ShortVersionText(int major, int minor);
// "5.00.170": the short version, then the revision with at least two digits.
QString FullVersionText(const QString& shortVersion, int revision);
