/*
 * Shows a modal preview of a label on A4, either as the plain paper page or as the sticker page,
 * and starts the matching print command. A change of option, or a signal from the label, leads to
 * OptionClick, which has the page picture redraw what CurrentPage returns and then writes the
 * notes below it. The form draws from its own copies of the texts, style and pictures, so a change
 * of the label shows only once a handler has refreshed the copy. A dropped picture goes out
 * through the caller's functions and comes back as such a signal.
 */
#include "printing/PrintPreviewForm.h"

#include "core/LabelDocument.h"
#include "platform/FormGeometry.h"
#include "platform/Platform.h"
#include "printing/PagePicture.h"
#include "printing/PageView.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <memory>

namespace {

// The form's size as laid out; it can be made larger, and the page's view takes the room.
constexpr int FormWidth = 8400;
constexpr int FormHeight = 8400;

}  // namespace

PrintPreviewForm::PrintPreviewForm(const LabelTexts& texts, const LabelStyle& style, const Calibration& calibration, QWidget* owner)
    : QDialog(owner), texts_(texts), style_(style), calibration_(calibration)
{
    setObjectName(QStringLiteral("PrintPreviewForm"));
    setWindowTitle(tr("印刷プレビュー"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    // The size as laid out is also the smallest allowed, so LayOut only has extra room to share
    // out.
    setMinimumSize(TwipsToPixelsX(FormWidth), TwipsToPixelsY(FormHeight));
    resize(minimumSize());

    PlainPaper_Option = new QRadioButton(tr("普通紙に印刷(&N)"), this);
    PlainPaper_Option->setObjectName(QStringLiteral("PlainPaper_Option"));
    PlaceTwips(PlainPaper_Option, 120, 120, 2400, 300);
    Sticker_Option = new QRadioButton(tr("シールに印刷(&L)"), this);
    Sticker_Option->setObjectName(QStringLiteral("Sticker_Option"));
    PlaceTwips(Sticker_Option, 2640, 120, 2400, 300);
    auto* group = new QButtonGroup(this);
    group->addButton(PlainPaper_Option);
    group->addButton(Sticker_Option);
    // Checked before the toggled signals are connected, so nothing is drawn yet; the first drawing
    // is the OptionClick that ends this constructor.
    PlainPaper_Option->setChecked(true);

    ZoomLabel = new QLabel(tr("表示(&Z)："), this);
    ZoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    ZoomLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PageArea = new PageView(this);
    // The picture belongs to PageArea, which made it; Page is only a shortcut to it.
    Page = PageArea->Page();
    Zoom_Choice = NewZoomChoice(PageArea, this);
    // As the label's buddy, the zoom choice gets the focus on Alt+Z.
    ZoomLabel->setBuddy(Zoom_Choice);
    PageInfo = new QLabel(this);
    PageInfo->setObjectName(QStringLiteral("PageInfo"));
    PageInfo->setWordWrap(true);

    Print_Key = new QPushButton(tr("印刷(&P)"), this);
    Print_Key->setObjectName(QStringLiteral("Print_Key"));
    Print_Key->setDefault(true);
    Close_Key = new QPushButton(tr("閉じる(&C)"), this);
    Close_Key->setObjectName(QStringLiteral("Close_Key"));
    LayOut();

    // A change of option toggles both buttons, one off and one on; acting only on the one switched
    // on draws the page once.
    connect(PlainPaper_Option, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OptionClick();
    });
    connect(Sticker_Option, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OptionClick();
    });
    connect(Print_Key, &QPushButton::clicked, this, &PrintPreviewForm::PrintKeyClick);
    connect(Close_Key, &QPushButton::clicked, this, &QDialog::reject);
    CentreOnScreen(this, FormWidth, FormHeight);
    KeepWindowPlace(this, QStringLiteral("PrintPreviewForm"));
    OptionClick();
}

// The constructor delegated to has already drawn the page without pictures, so it is drawn again
// once they are set. The handlers below each refresh one copy before redrawing, and end with the
// form or the label, whichever goes first.
PrintPreviewForm::PrintPreviewForm(const LabelDocument& label, const Calibration& calibration, QWidget* owner)
    : PrintPreviewForm(label.Texts(), label.Style(), calibration, owner)
{
    pictures_ = PicturesFor(label.Picture());
    OptionClick();
    connect(&label, &LabelDocument::PictureChanged, this, [this, &label] {
        pictures_ = PicturesFor(label.Picture());
        OptionClick();
    });
    connect(&label, &LabelDocument::TextChanged, this, [this, &label] {
        texts_ = label.Texts();
        OptionClick();
    });
    connect(&label, &LabelDocument::StyleChanged, this, [this, &label] {
        style_ = label.Style();
        OptionClick();
    });
}

// The option is read now, but the texts, style, calibration and pictures are read through this at
// each drawing. The function returned must therefore not outlive the form.
PageDrawing PrintPreviewForm::CurrentPage() const
{
    if (Sticker_Option->isChecked())
        return [this](DrawingSurface& page) { return DrawStickerPage(texts_, style_, calibration_, page, pictures_); };
    return [this](DrawingSurface& page) { return DrawPlainPaperPage(texts_, style_, page, pictures_); };
}

void PrintPreviewForm::LayOut()
{
    // Laid out in twips for the form's own size; what the form is made larger by goes to the
    // page, and the lines below it move down with the bottom edge.
    const int wider = std::max(0, PixelsToTwipsX(width()) - FormWidth);
    // For example, a form 9400 twips wide and 8900 high gives wider 1000 and taller 500: the
    // page's view becomes 9160 by 7460, and Print_Key moves to 7000, 8300.
    const int taller = std::max(0, PixelsToTwipsY(height()) - FormHeight);
    PlaceTwips(ZoomLabel, 5160 + wider, 120, 900, 300);
    PlaceTwips(Zoom_Choice, 6120 + wider, 90, 2160, 330);
    PlaceTwips(PageArea, 120, 480, 8160 + wider, 6960 + taller);
    // Qt holds back the resize event of a widget not yet shown, so the page's size is set here.
    PageArea->Arrange();
    PlaceTwips(PageInfo, 120, 7500 + taller, 5760 + wider, 720);
    PlaceTwips(Print_Key, 6000 + wider, 7800 + taller, 1095, 375);
    PlaceTwips(Close_Key, 7200 + wider, 7800 + taller, 1095, 375);
}

void PrintPreviewForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayOut();
}

void PrintPreviewForm::OptionClick()
{
    // Where the printer used now will put it: from the corner of its printable area.
    drawn_ = Page->ShowPage(A4PaperTwips, CurrentPage(), Platform().DefaultPrinter().PrintableCorner());
    QString info = Sticker_Option->isChecked()
                       ? tr("シール：1 ページ，調節した印刷位置 (%1, %2) で．").arg(calibration_.Offset.X).arg(calibration_.Offset.Y)
                       : tr("普通紙：1 部 1 ページ．部数は印刷ダイアログで選びます．");
    // The notes come from the drawing just made, so ShowPage has to run first.
    if (!drawn_.Cuts.empty())
        info += QStringLiteral("\n") + CutTextsMessage(drawn_);
    // The message is worded for a message box; its line breaks become spaces so that it takes less
    // of the label's height.
    if (!drawn_.Ok)
        info += QStringLiteral("\n") + DrawFailureMessage(drawn_).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    PageInfo->setText(info);
}

// calibration_ is not handed on: the sticker command looks up the calibration of the printer
// chosen in its dialog. The commands return nothing, so the form closes as accepted even when that
// dialog was cancelled.
void PrintPreviewForm::PrintKeyClick()
{
    // The preview steps aside for the Print dialog; the command prints what it showed.
    hide();
    if (Sticker_Option->isChecked())
        StickerPrintCommand(texts_, style_, pictures_);
    else
        PlainPaperPrintCommand(texts_, style_, pictures_);
    accept();
}

void PrintPreviewForm::TakePictureDrops(PreviewPictureDrop drop)
{
    drop_ = std::move(drop);
    // Both functions are needed: Takes to judge a file while it is dragged, Use to act on it.
    setAcceptDrops(drop_.Takes && drop_.Use);
}

// Gives the first local file that Takes agrees to, or an empty string, which the drag and drop
// handlers read as nothing to accept.
QString PrintPreviewForm::DroppedPicture(const QMimeData* mime) const
{
    if (!mime || !mime->hasUrls() || !drop_.Takes)
        return QString();
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile() && drop_.Takes(url.toLocalFile()))
            return url.toLocalFile();
    }
    return QString();
}

void PrintPreviewForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedPicture(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void PrintPreviewForm::dragMoveEvent(QDragMoveEvent* event)
{
    if (!DroppedPicture(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void PrintPreviewForm::dropEvent(QDropEvent* event)
{
    const QString path = DroppedPicture(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The dragging program waits until the drop returns: a message about the picture comes
    // after it. The page follows the label's new picture by itself.
    QTimer::singleShot(0, this, [this, path] {
        // Runs from the event loop with the form as context, so it is dropped if the form is gone
        // by then. The path is held by value because the event's data need not outlast the drop.
        if (drop_.Use)
            drop_.Use(path);
    });
}

void ShowPrintPreview(QWidget* owner, const LabelDocument& label, const PreviewPictureDrop& drop)
{
    // The dialog holds a copy of the style, too large for the stack.
    auto form = std::make_unique<PrintPreviewForm>(label, PrinterCalibration(Platform().DefaultPrinter()), owner);
    // Set before the dialog runs, since RunDialog holds this function until the preview is closed.
    form->TakePictureDrops(drop);
    Platform().RunDialog(*form);
}
