#pragma once
// The calibration dialog of the sticker print: two bars move the print offsets, a test page
// prints a small cross that is to land 10 mm right of and below the paper's corner.
#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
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

    void LocX_Change();
    void LocY_Change();
    void Print_Key_Click();
    void OK_Key_Click();

    // The bars' range, in twips (about 35 mm either way).
    static constexpr int MinOffset = -2000;
    static constexpr int MaxOffset = 2000;

public slots:
    // There is no cancel: Esc and a close request leave the dialog open, OK closes it.
    void reject() override {}
};

// Shows the dialog modally over the owner and returns when OK closed it.
void ShowInitPrinter(QWidget* owner);
