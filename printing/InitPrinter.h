#pragma once
// The calibration dialog of the sticker print: two bars move the print offsets, a test page
// prints a small cross that is to land 10 mm right of and below the paper's corner, and two
// rulers of 100 mm whose measured lengths set the scales. It calibrates the printer the test
// page goes to: by the values for every printer without its own, or, once asked, by values
// of that printer's own.
#include "core/Calibration.h"

#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QCloseEvent;
class QScrollBar;

class InitPrinter : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog: centred on the screen, the bars at the current offsets.
    explicit InitPrinter(QWidget* owner = nullptr);

    QGroupBox* Frame = nullptr;
    std::array<QLabel*, 3> Label{};
    QScrollBar* LocX = nullptr;
    QLabel* LocX_Text = nullptr;
    QScrollBar* LocY = nullptr;
    QLabel* LocY_Text = nullptr;
    QPushButton* Print_Key = nullptr;
    QPushButton* OK_Key = nullptr;
    // The scales and the printer.
    QGroupBox* ScaleFrame = nullptr;
    QLabel* PrinterName = nullptr;
    QCheckBox* OwnValues = nullptr;
    QDoubleSpinBox* RulerX = nullptr;
    QDoubleSpinBox* RulerY = nullptr;
    QLabel* ScaleText = nullptr;
    QPushButton* SetScale_Key = nullptr;
    QPushButton* ResetScale_Key = nullptr;

    void LocX_Change();
    void LocY_Change();
    void Print_Key_Click();
    void OK_Key_Click();
    // The two measured lengths become the scales: each scale is taken times 100 mm over the
    // length measured, since the page was printed with the scales in force.
    void SetScale_Key_Click();
    void ResetScale_Key_Click();
    void OwnValues_Click();

    // The printer calibrated here (empty: no queue, the values of every printer without its
    // own) and the values in force for it.
    const QString& Printer() const { return printer_; }
    Calibration Values() const;

    // The bars' range, in twips (about 35 mm either way).
    static constexpr int MinOffset = -2000;
    static constexpr int MaxOffset = 2000;

public slots:
    // There is no cancel: Esc leaves the dialog open, OK closes it.
    void reject() override {}

protected:
    // The desktop gives every window a close button, even one meant to have none: it closes
    // the dialog as OK does. The offsets are in force from each move of a bar, so there is
    // nothing a close could take back.
    void closeEvent(QCloseEvent* event) override;

private:
    // Where the values go: the printer's own entry when it has one, else the default.
    void Store(const Calibration& values);
    void ShowScale();

    QString printer_;
};

// Shows the dialog modally over the owner and returns when OK closed it.
void ShowInitPrinter(QWidget* owner);
