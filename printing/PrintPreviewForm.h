#pragma once
// 印刷プレビュー: the page that 普通紙に印刷 or シールに印刷 would print now, drawn by the
// same call that draws it on the printer; 印刷 then runs that command.
#include "core/LabelModel.h"
#include "printing/PrintCommands.h"

#include <QDialog>

class LabelDocument;
class PagePicture;
class PageView;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class PrintPreviewForm : public QDialog {
    Q_OBJECT
public:
    // The label as it stands when the preview opens: texts, working style, and the
    // calibration of the printer used now.
    PrintPreviewForm(const LabelTexts& texts, const LabelStyle& style, const Calibration& calibration, QWidget* owner = nullptr);
    PrintPreviewForm(const LabelTexts& texts, const LabelStyle& style, PrintOffset offset, QWidget* owner = nullptr)
        : PrintPreviewForm(texts, style, Calibration{offset}, owner)
    {
    }
    // The label itself: the page follows its texts and style while the preview is open.
    PrintPreviewForm(const LabelDocument& label, const Calibration& calibration, QWidget* owner = nullptr);
    PrintPreviewForm(const LabelDocument& label, PrintOffset offset, QWidget* owner = nullptr)
        : PrintPreviewForm(label, Calibration{offset}, owner)
    {
    }

    // The page of the command chosen now.
    PageDrawing CurrentPage() const;
    const DrawResult& LastDrawn() const { return drawn_; }

    QRadioButton* PlainPaper_Option = nullptr;
    QRadioButton* Sticker_Option = nullptr;
    QLabel* ZoomLabel = nullptr;
    QComboBox* Zoom_Choice = nullptr;
    PageView* PageArea = nullptr;   // the page, enlarged and scrolled
    PagePicture* Page = nullptr;    // the page picture inside it
    QLabel* PageInfo = nullptr;
    QPushButton* Print_Key = nullptr;
    QPushButton* Close_Key = nullptr;

    // Handlers, also called by tests.
    void OptionClick();
    void PrintKeyClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();

    LabelTexts texts_;
    LabelStyle style_;
    LabelPictures pictures_;
    Calibration calibration_;
    DrawResult drawn_;
};

// The command of the Print menu: the preview, modally, of the label as it stands, on the
// printer used now with its calibration.
void ShowPrintPreview(QWidget* owner, const LabelDocument& label);
