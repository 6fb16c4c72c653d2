#pragma once
// 印刷プレビュー: the page that 普通紙に印刷 or シールに印刷 would print now, drawn by the
// same call that draws it on the printer; 印刷 then runs that command.
#include "core/LabelModel.h"
#include "printing/PrintCommands.h"

#include <QDialog>
#include <functional>

class LabelDocument;
class PagePicture;
class PageView;
class QComboBox;
class QLabel;
class QMimeData;
class QPushButton;
class QRadioButton;

// What a picture file dropped on the preview does: the main window's own handling of such a
// drop, so that the checks, the messages and the change of the label are the same.
struct PreviewPictureDrop {
    std::function<bool(const QString& path)> Takes;   // a file the window takes as the picture
    std::function<void(const QString& path)> Use;
};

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

    // Picture files dropped anywhere on the preview become the label's picture through `drop`
    // (the first that it takes); without it, the preview takes no drop.
    void TakePictureDrops(PreviewPictureDrop drop);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void LayOut();
    QString DroppedPicture(const QMimeData* mime) const;

    LabelTexts texts_;
    LabelStyle style_;
    LabelPictures pictures_;
    Calibration calibration_;
    DrawResult drawn_;
    PreviewPictureDrop drop_;
};

// The command of the Print menu: the preview, modally, of the label as it stands, on the
// printer used now with its calibration; picture files dropped on it go to `drop`.
void ShowPrintPreview(QWidget* owner, const LabelDocument& label, const PreviewPictureDrop& drop = {});
