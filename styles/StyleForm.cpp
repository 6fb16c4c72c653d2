#include "styles/StyleForm.h"

#include "core/CutMarks.h"
#include "core/Document.h"
#include "core/LabelDocument.h"
#include "core/LibraryChanges.h"
#include "core/Picture.h"
#include "core/DrawLabel.h"
#include "core/Preview.h"
#include "core/Spaces.h"
#include "core/Units.h"
#include "platform/FormGeometry.h"
#include "platform/Platform.h"
#include "styles/StyleSample.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace {

constexpr int FormWidth = 8040;
constexpr int FormHeight = 5655;

// The bar's top end is 120 % and its bottom end 40 %, and the up arrow enlarges. A Qt bar
// has its minimum at the top, so the bar holds 160 minus the magnification: its up arrow
// then lowers the bar's value and raises the magnification, and a click in the track does
// the same by 20.
constexpr int MinMagnification = 40;
constexpr int MaxMagnification = 120;
constexpr int InitialMagnification = 80;
int BarValue(int magnification) { return MinMagnification + MaxMagnification - magnification; }

const QString Gothic = DefaultFontName;

QPointer<StyleForm> shownForm;

void MakeGrey(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(192, 192, 192));
    w->setPalette(p);
}

}  // namespace

StyleForm::StyleForm(LabelDocument& label, QWidget* owner) : QDialog(owner), label_(label)
{
    setObjectName(QStringLiteral("StyleForm"));
    setWindowTitle(tr("スタイル"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFixedSize(TwipsToPixelsX(FormWidth), TwipsToPixelsY(FormHeight));
    BuildControls();
    Load();
    connect(&StyleLibraryChanges(), &LibraryChanges::Changed, this, &StyleForm::FillList);
    connect(&label_, &LabelDocument::TextChanged, this, [this] {
        if (isVisible())
            DrawPreview();
    });
}

void StyleForm::BuildControls()
{
    auto label = [](QWidget* parent, int index, const QString& text, int left, int top, int width, int height) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QStringLiteral("Label(%1)").arg(index));
        PlaceTwips(l, left, top, width, height);
        return l;
    };

    Label[1] = label(this, 1, tr("テンプレート"), 120, 120, 1095, 255);
    MakerList = new QListWidget(this);
    MakerList->setObjectName(QStringLiteral("MakerList"));
    MakerList->setSelectionMode(QAbstractItemView::SingleSelection);
    PlaceTwips(MakerList, 120, 360, 3015, 2760);

    Comment = new QPlainTextEdit(this);
    Comment->setObjectName(QStringLiteral("Comment"));
    Comment->setReadOnly(true);
    Comment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MakeGrey(Comment);
    PlaceTwips(Comment, 120, 3240, 3015, 1095);

    FontSetFrame = new QGroupBox(tr("フォント設定"), this);
    FontSetFrame->setObjectName(QStringLiteral("FontSetFrame"));
    PlaceTwips(FontSetFrame, 120, 4440, 3135, 1095);
    Label[0] = label(FontSetFrame, 0, tr("種類"), 120, 290, 615, 255);
    Label[0]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FontNameText = new QLineEdit(FontSetFrame);
    FontNameText->setObjectName(QStringLiteral("FontNameText"));
    FontNameText->setReadOnly(true);
    FontNameText->setFont(FormFont(Gothic, 9.75));
    MakeGrey(FontNameText);
    PlaceTwips(FontNameText, 720, 240, 2295, 285);
    Label[3] = label(FontSetFrame, 3, tr("サイズ"), 120, 600, 615, 255);
    Label[3]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FontSizeText = new QLineEdit(FontSetFrame);
    FontSizeText->setObjectName(QStringLiteral("FontSizeText"));
    FontSizeText->setReadOnly(true);
    MakeGrey(FontSizeText);
    PlaceTwips(FontSizeText, 720, 600, 975, 270);
    FontChangeKey = new QPushButton(tr("変更"), FontSetFrame);
    FontChangeKey->setObjectName(QStringLiteral("FontChangeKey"));
    PlaceTwips(FontChangeKey, 2160, 600, 855, 375);

    Label[2] = label(this, 2, tr("印刷サンプル"), 3240, 120, 1215, 255);
    StyleSample = new ::StyleSample(this);
    PlaceTwips(StyleSample, 3240, 360, 4695, 3975);
    CutNote = new QLabel(this);
    CutNote->setObjectName(QStringLiteral("CutNote"));
    CutNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CutNote->setStyleSheet(QStringLiteral("color: %1").arg(CutMarkColour.name()));
    PlaceTwips(CutNote, 4500, 120, 3435, 255);

    Label[4] = label(this, 4, tr("表示倍率"), 5160, 4560, 975, 255);
    Label[4]->setFont(FormFont(Gothic, 11.25));
    MagLabel = new QLabel(QStringLiteral("%1 %").arg(InitialMagnification), this);
    MagLabel->setObjectName(QStringLiteral("MagLabel"));
    MagLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    MagLabel->setLineWidth(1);
    MagLabel->setIndent(2);
    MagLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(MagLabel, 6120, 4545, 615, 285);
    // One size for every value, the one at which the widest of them fits ("120 %"), so that
    // the digits do not jump while the bar moves.
    QFont magFont = FormFont(Gothic, 12);
    for (int m = MinMagnification; m <= MaxMagnification; m += 10) {
        MagLabel->setText(QStringLiteral("%1 %").arg(m));
        FitLabelFont(MagLabel, magFont);
        magFont = MagLabel->font();
    }
    MagLabel->setText(QStringLiteral("%1 %").arg(InitialMagnification));
    Magnitude = new QScrollBar(Qt::Vertical, this);
    Magnitude->setObjectName(QStringLiteral("Magnitude"));
    Magnitude->setRange(MinMagnification, MaxMagnification);
    Magnitude->setSingleStep(10);
    Magnitude->setPageStep(20);
    Magnitude->setValue(BarValue(InitialMagnification));
    PlaceTwips(Magnitude, 6720, 4560, 200, 270);

    Ok_Key = new QPushButton(tr("OK(&O)"), this);
    Ok_Key->setObjectName(QStringLiteral("Ok_Key"));
    Ok_Key->setDefault(true);
    PlaceTwips(Ok_Key, 5280, 5040, 1215, 375);
    Cancel_Key = new QPushButton(tr("Cancel(&C)"), this);
    Cancel_Key->setObjectName(QStringLiteral("Cancel_Key"));
    PlaceTwips(Cancel_Key, 6720, 5040, 1095, 375);

    // A selection made by mouse or keys chooses its style; a click on the entry that is
    // already selected chooses it again (after a new showing the list may still show it
    // while the preview shows slot 0). Focus alone selects nothing.
    connect(MakerList, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = MakerList->selectedItems();
        if (selected.isEmpty())
            return;
        selectionJustChanged_ = true;
        MakerListClick(MakerList->row(selected.first()));
    });
    MakerList->viewport()->installEventFilter(this);
    connect(MakerList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!selectionJustChanged_)
            MakerListClick(MakerList->row(item));
    });
    connect(Magnitude, &QScrollBar::valueChanged, this, [this] { MagnitudeChange(); });
    connect(FontChangeKey, &QPushButton::clicked, this, [this] { FontChangeKeyClick(); });
    connect(Ok_Key, &QPushButton::clicked, this, [this] { accept(); });
    connect(Cancel_Key, &QPushButton::clicked, this, [this] { reject(); });
}

void StyleForm::Load()
{
    CentreOnScreen(this, FormWidth, FormHeight);
    FillList();
}

// Row n is library style n, as the library is now. A style chosen before a change stays
// chosen where its name stands now; when it is gone, nothing is chosen and the preview goes
// back to the label's own style.
void StyleForm::FillList()
{
    const int row = MakerList->currentRow();
    const QString chosen = row > 0 && MakerList->currentItem()->isSelected() ? MakerList->currentItem()->text() : QString();
    const QSignalBlocker quiet(MakerList);
    MakerList->clear();
    const StyleTable& styles = App().Styles;
    MakerList->addItem(tr("<no changed>"));
    for (int i = 1; i <= styles.Count && i < StyleSlotCount; ++i)
        MakerList->addItem(styles.Slots[static_cast<std::size_t>(i)].Name);
    if (row <= 0)
        return;
    const QList<QListWidgetItem*> same = MakerList->findItems(chosen, Qt::MatchExactly);
    const auto at = std::find_if(same.begin(), same.end(), [this](QListWidgetItem* item) { return MakerList->row(item) > 0; });
    if (!chosen.isEmpty() && at != same.end()) {
        MakerList->setCurrentItem(*at);
        work_ = styles.Slots[static_cast<std::size_t>(MakerList->row(*at))];
    } else {
        work_ = label_.Style();
    }
    if (isVisible())
        DrawPreview();
}

void StyleForm::Activate()
{
    work_ = label_.Style();
    DrawPreview();
}

int StyleForm::Magnification() const
{
    return MinMagnification + MaxMagnification - Magnitude->value();
}

void StyleForm::MakerListClick(int index)
{
    if (index < 0 || index > App().Styles.Count || index >= StyleSlotCount)
        return;
    // The first entry, "<no changed>", is the label's own style.
    work_ = index == 0 ? label_.Style() : App().Styles.Slots[static_cast<std::size_t>(index)];
    DrawPreview();
}

void StyleForm::MagnitudeChange()
{
    MagLabel->setText(QStringLiteral("%1 %").arg(Magnification()));
    DrawPreview();
}

void StyleForm::FontChangeKeyClick()
{
    CommonDialog& dialog = ComDia();
    // Scalable faces that both the screen and the printer offer, sizes up to 20 points; the
    // limit counts only together with its flag.
    dialog.Flags = CF_BOTH | CF_WYSIWYG | CF_SCALABLEONLY | CF_LIMITSIZE;
    dialog.Max = 20;
    dialog.FontSize = static_cast<float>(work_.Font.Size);
    dialog.FontName = work_.Font.Name;
    dialog.FontBold = work_.Font.Bold;
    dialog.FontItalic = work_.Font.Italic;
    const int result = dialog.ShowFont();
    if (result != 0 && result != Err_DialogCancel) {
        // A Font dialog that failed chose nothing: the font stays, the chooser stays usable.
        Platform().MessageBox(tr("フォントを選べませんでした（エラー番号 %1）．").arg(result),
                              MsgButtons::Ok, 1, MsgIcon::Exclamation);
        return;
    }
    // After a cancel the dialog still holds the preset, so the font stays as it was.
    work_.Font.SetSize(dialog.FontSize);
    work_.Font.Name = dialog.FontName;
    work_.Font.Bold = dialog.FontBold;
    work_.Font.Italic = dialog.FontItalic;
    DrawPreview();
}

void StyleForm::accept()
{
    label_.SetStyle(work_);   // a new working style is an edit of the label
    label_.UpdateCaption();
    QDialog::accept();
}

void StyleForm::reject()
{
    QDialog::reject();
}

bool StyleForm::eventFilter(QObject* watched, QEvent* event)
{
    // A press starts a new click: whether it changed the selection is found out afresh.
    if (watched == MakerList->viewport() && event->type() == QEvent::MouseButtonPress)
        selectionJustChanged_ = false;
    return QDialog::eventFilter(watched, event);
}

void StyleForm::closeEvent(QCloseEvent* event)
{
    if (shownForm == this)
        shownForm = nullptr;
    deleteLater();
    QDialog::closeEvent(event);   // gives the working copy up as Cancel does
}

void StyleForm::DrawPreview()
{
    // Formed in double, kept in single precision: 80 gives 0.8f.
    const float scale = static_cast<float>(Magnification() * 0.01);
    // Cleared, then drawn as on plain paper at offsets 500 and 1000 with the texts as the
    // fields show them now.
    const DrawResult result = ::DrawPreview(StyleSample->Picture(), StyleSample->Foreground(),
                                            StyleSample->Background(), label_.Texts(), scale, work_,
                                            StyleSample->LogicalDpi(), PicturesFor(label_.Picture()));
    StyleSample->update();
    CutNote->setText(CutTextsMessage(result));

    FontSizeText->setText(SizeText(work_.Font.Size));
    FontNameText->setText(TrimSpaces(work_.Font.Name));
    Comment->setPlainText(ToLineFeeds(TrimSpaces(work_.Comment)));
    emit PreviewDrawn(scale);

    // Shown once per drawing; repaints of the kept picture never draw again.
    if (!result.Ok)
        Platform().MessageBox(DrawFailureMessage(result), MsgButtons::Ok, 1, MsgIcon::Exclamation);
}

StyleForm* PrepareStyleForm(QWidget* owner, LabelDocument& label)
{
    if (!shownForm)
        shownForm = new StyleForm(label, owner);
    shownForm->Activate();
    return shownForm;
}

void ShowStyleForm(QWidget* owner, LabelDocument& label)
{
    StyleForm* form = PrepareStyleForm(owner, label);
    Platform().RunDialog(*form);
}
