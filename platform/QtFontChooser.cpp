#include "platform/QtFontChooser.h"

#include "core/Numbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>

namespace {

// The sizes a font dialog usually offers; those beyond the limits are left out.
constexpr double StandardSizes[] = {8, 9, 10, 10.5, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// The Font dialog shows two decimals, as the platform's own dialog does.
QString DialogSizeText(double points)
{
    if (points <= 0)
        return QString();
    QString text = QString::number(points, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// On Linux the print engine (PDF or the print system) embeds the very fonts the screen
// draws with, so a face that the screen offers scalable is one the printer offers too:
// the screen's scalable faces are the faces both sides share.
QStringList ScalableFaces(bool scalableOnly)
{
    QStringList faces;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        if (scalableOnly && !QFontDatabase::isSmoothlyScalable(family) && !QFontDatabase::isScalable(family))
            continue;
        faces << family;
    }
    return faces;
}

}  // namespace

FontChooser::FontChooser(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FontChooser"));
    setWindowTitle(tr("フォント"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    FaceList = new QListWidget(this);
    FaceList->setObjectName(QStringLiteral("FaceList"));
    SizeBox = new QComboBox(this);
    SizeBox->setObjectName(QStringLiteral("SizeBox"));
    SizeBox->setEditable(true);
    SizeBox->setInsertPolicy(QComboBox::NoInsert);
    BoldBox = new QCheckBox(tr("太字(&B)"), this);
    BoldBox->setObjectName(QStringLiteral("BoldBox"));
    ItalicBox = new QCheckBox(tr("斜体(&I)"), this);
    ItalicBox->setObjectName(QStringLiteral("ItalicBox"));
    LimitNote = new QLabel(this);
    LimitNote->setObjectName(QStringLiteral("LimitNote"));
    Sample = new QLabel(QStringLiteral("AaBbYyZz あいう アイウ 漢字"), this);
    Sample->setObjectName(QStringLiteral("Sample"));
    Sample->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Sample->setAlignment(Qt::AlignCenter);
    Sample->setMinimumSize(320, 64);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(QStringLiteral("Buttons"));

    auto* faceLabel = new QLabel(tr("フォント名(&F):"), this);
    faceLabel->setBuddy(FaceList);
    auto* sizeLabel = new QLabel(tr("サイズ(&S):"), this);
    sizeLabel->setBuddy(SizeBox);

    auto* grid = new QGridLayout(this);
    grid->addWidget(faceLabel, 0, 0);
    grid->addWidget(sizeLabel, 0, 1);
    grid->addWidget(FaceList, 1, 0, 4, 1);
    grid->addWidget(SizeBox, 1, 1);
    grid->addWidget(BoldBox, 2, 1);
    grid->addWidget(ItalicBox, 3, 1);
    grid->addWidget(LimitNote, 4, 1, Qt::AlignTop);
    grid->setRowStretch(4, 1);
    grid->addWidget(Sample, 5, 0, 1, 2);
    grid->addWidget(Buttons, 6, 0, 1, 2);
    FaceList->setMinimumSize(240, 200);

    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FaceList, &QListWidget::itemSelectionChanged, this, [this] { Refresh(); });
    connect(SizeBox, &QComboBox::editTextChanged, this, [this] { Refresh(); });
    connect(BoldBox, &QCheckBox::toggled, this, [this] { Refresh(); });
    connect(ItalicBox, &QCheckBox::toggled, this, [this] { Refresh(); });
    Refresh();
}

void FontChooser::Preset(const CommonDialog& dialog)
{
    // Min and Max count only together with the size-limit flag, as in the platform's own dialog.
    const bool limited = (dialog.Flags & CF_LIMITSIZE) != 0;
    minSize_ = limited && dialog.Min > 0 ? dialog.Min : 0;
    maxSize_ = limited && dialog.Max > 0 ? dialog.Max : 0;
    presetName_ = dialog.FontName;
    FillFaces((dialog.Flags & CF_SCALABLEONLY) != 0, dialog.FontName);
    FillSizes();
    SizeBox->setEditText(DialogSizeText(dialog.FontSize));
    BoldBox->setChecked(dialog.FontBold);
    ItalicBox->setChecked(dialog.FontItalic);
    Refresh();
}

void FontChooser::FillFaces(bool scalableOnly, const QString& preset)
{
    const QSignalBlocker block(FaceList);
    FaceList->clear();
    const QStringList faces = ScalableFaces(scalableOnly);
    FaceList->addItems(faces);
    int row = static_cast<int>(faces.indexOf(preset));
    if (row < 0 && !preset.isEmpty()) {
        // The styles name Windows faces that this desktop maps to installed ones. Such a name
        // stays in the list under its own name, so that OK keeps what the style says.
        const QStringList substitutes = QFont::substitutes(preset);
        for (const QString& s : substitutes) {
            if (faces.contains(s, Qt::CaseInsensitive)) {   // substitutes come back in lower case
                FaceList->insertItem(0, preset);
                row = 0;
                break;
            }
        }
    }
    FaceList->setCurrentRow(row);
}

void FontChooser::FillSizes()
{
    const QSignalBlocker block(SizeBox);
    SizeBox->clear();
    for (double size : StandardSizes) {
        if ((minSize_ > 0 && size < minSize_) || (maxSize_ > 0 && size > maxSize_))
            continue;
        SizeBox->addItem(DialogSizeText(size));
    }
}

QString FontChooser::FaceName() const
{
    // The selected face, not the current one: focus alone makes a row current. Nothing
    // chosen: the face stays what was preset.
    const QList<QListWidgetItem*> selected = FaceList->selectedItems();
    return selected.isEmpty() ? presetName_ : selected.first()->text();
}

double FontChooser::ChosenSize() const
{
    const std::optional<double> size = StrictNumber(SizeBox->currentText());
    if (!size || !std::isfinite(*size) || *size <= 0)
        return 0;
    if ((minSize_ > 0 && *size < minSize_) || (maxSize_ > 0 && *size > maxSize_))
        return 0;
    return *size;
}

bool FontChooser::SizeAcceptable() const
{
    return ChosenSize() > 0;
}

QList<double> FontChooser::OfferedSizes() const
{
    QList<double> sizes;
    for (int i = 0; i < SizeBox->count(); ++i)
        sizes << SizeBox->itemText(i).toDouble();
    return sizes;
}

void FontChooser::WriteBack(CommonDialog& dialog) const
{
    dialog.FontName = FaceName();
    dialog.FontSize = static_cast<float>(ChosenSize());
    dialog.FontBold = BoldBox->isChecked();
    dialog.FontItalic = ItalicBox->isChecked();
}

void FontChooser::Refresh()
{
    const bool ok = SizeAcceptable() && !FaceName().isEmpty();
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(ok);
    QFont font(FaceName());
    // The sample stays readable whatever the size; the size box tells the exact one.
    const double size = ChosenSize();
    font.setPointSizeF(size > 0 ? std::min(size, 28.0) : 12.0);
    font.setBold(BoldBox->isChecked());
    font.setItalic(ItalicBox->isChecked());
    Sample->setFont(font);
    LimitNote->setText(maxSize_ > 0 ? tr("（%1 ポイントまで）").arg(DialogSizeText(maxSize_)) : QString());
}

int QtShowFontDialog(CommonDialog& dialog)
{
    FontChooser chooser(QApplication::activeWindow());
    chooser.Preset(dialog);
    return FinishFontChooser(chooser, chooser.exec() == QDialog::Accepted, dialog);
}

int FinishFontChooser(const FontChooser& chooser, bool accepted, CommonDialog& dialog)
{
    if (!accepted)
        return dialog.CancelError ? Err_DialogCancel : 0;   // the preset stays as it was
    chooser.WriteBack(dialog);
    return 0;
}
