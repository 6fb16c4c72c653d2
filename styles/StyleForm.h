#pragma once
// The style chooser: gives the open label another library style, previews it with the
// label's texts at 40 to 120 %, and changes the style's font. It works on a copy of a style;
// only OK makes that copy the label's style. The list follows the style library as it changes,
// and the preview the label's texts.
#include "core/LabelModel.h"

#include <QDialog>
#include <array>

class LabelDocument;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class StyleSample;

class StyleForm : public QDialog {
    Q_OBJECT
public:
    // Creation: centred on the screen, the list built with no entry selected, 80 %.
    explicit StyleForm(LabelDocument& label, QWidget* owner = nullptr);

    // Each showing: the working copy starts afresh from the label's style and the preview is
    // drawn.
    void Activate();

    // The magnification in percent, 40 to 120.
    int Magnification() const;
    const LabelStyle& WorkingCopy() const { return work_; }

    // Controls, named as the dialog's table names them.
    std::array<QLabel*, 5> Label{};
    QListWidget* MakerList = nullptr;
    QPlainTextEdit* Comment = nullptr;
    QGroupBox* FontSetFrame = nullptr;
    QLineEdit* FontNameText = nullptr;
    QLineEdit* FontSizeText = nullptr;
    QPushButton* FontChangeKey = nullptr;
    ::StyleSample* StyleSample = nullptr;
    QLabel* CutNote = nullptr;   // how many texts of the preview did not fit their boxes
    QLabel* MagLabel = nullptr;
    QScrollBar* Magnitude = nullptr;
    QPushButton* Ok_Key = nullptr;
    QPushButton* Cancel_Key = nullptr;

    // Handlers, also called by tests.
    void MakerListClick(int index);
    void MagnitudeChange();
    void FontChangeKeyClick();
    void accept() override;   // OK, also Enter
    void reject() override;   // Cancel, also Esc

signals:
    // After each drawing of the preview, with the scale handed to the renderer.
    void PreviewDrawn(float scale);

protected:
    // The close box destroys the dialog; the next showing builds it anew.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Load();
    void FillList();
    void DrawPreview();

    LabelDocument& label_;
    LabelStyle work_;
    bool selectionJustChanged_ = false;
};

// The dialog as the next showing uses it: the one already built, or a new one (after the
// first showing and after the close box). Runs Activate. Tests use this in place of the
// modal showing.
StyleForm* PrepareStyleForm(QWidget* owner, LabelDocument& label);

// The style command of the main window: shows the chooser modally and returns when it is
// hidden or closed.
void ShowStyleForm(QWidget* owner, LabelDocument& label);
