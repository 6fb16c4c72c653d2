/*
 * Previews what an import would put into the label. The tracks read last stand in reading_ and the
 * choices in the option widgets themselves; Options collects the choices, and Texts makes from
 * both one optional text for each label field. Refresh draws the result, the notes and the cover,
 * and enables the keys that make sense; the options that shape the texts all lead to it, as does
 * SetLabel. Code that changes reading_ or cover_ must therefore call Refresh before the window, or
 * Cover, tells the truth again.
 */
#include "app/TrackForm.h"

#include "app/ImportFit.h"
#include "app/Settings.h"
#include "core/Units.h"
#include "platform/FileNames.h"
#include "platform/FormGeometry.h"
#include "tracks/ImportNotes.h"
#include "tracks/TrackText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <type_traits>

namespace {

// In twips, 1440 to the inch: at 96 dots per inch, 15 twips to a pixel, the form is 700 x 560
// pixels.
constexpr int FormWidth = 10500;
constexpr int FormHeight = 8400;

// A function and not a constant, so that the text is looked up when a field is drawn, after a
// translator can have been installed.
QString Unchanged() { return QCoreApplication::translate("TrackForm", "（そのまま）"); }

// 曲の長さを付ける, kept from one import to the next and one run to the next.
const QString DurationsKey = QStringLiteral("TrackDurations");
// Only "1" counts as on; a missing key reads as empty and so as off, like "0".
bool DurationsKept() { return OptionSetting(DurationsKey).trimmed() == QLatin1String("1"); }

QString ForEditor(const QString& text) { return ToLineFeeds(text); }

}  // namespace

// Widgets first, then their starting values, then the connections, and Refresh last. Refresh
// touches nearly every widget, so a connection made earlier would let a starting value, such as
// the 20 of PerColumn_Spin, call it on a form that is only half built.
TrackForm::TrackForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TrackForm"));
    setWindowTitle(tr("曲目の読み込み"));

    auto* layout = new QVBoxLayout(this);

    auto* source = new QGroupBox(tr("読み込み元"), this);
    auto* sourceLayout = new QGridLayout(source);
    File_Key = new QPushButton(tr("ファイル(&F)..."), source);
    File_Key->setObjectName(QStringLiteral("File_Key"));
    Folder_Key = new QPushButton(tr("フォルダ(&D)..."), source);
    Folder_Key->setObjectName(QStringLiteral("Folder_Key"));
    Deck_Key = new QPushButton(tr("MDデッキから(&M)"), source);
    Deck_Key->setObjectName(QStringLiteral("Deck_Key"));
    // Enter is OK wherever the focus is, also right after a file was chosen.
    File_Key->setAutoDefault(false);
    Folder_Key->setAutoDefault(false);
    Deck_Key->setAutoDefault(false);
    Online_Key = new QPushButton(tr("オンラインで検索…"), source);
    Online_Key->setObjectName(QStringLiteral("Online_Key"));
    Online_Key->setAutoDefault(false);
    Source_Text = new QLabel(source);
    Source_Text->setObjectName(QStringLiteral("Source_Text"));
    Source_Text->setWordWrap(true);
    auto* pasteLabel = new QLabel(tr("または曲目を 1 行に 1 曲で貼り付け(&T)："), source);
    PasteBox = new QPlainTextEdit(source);
    PasteBox->setObjectName(QStringLiteral("PasteBox"));
    PasteBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    PasteBox->setPlaceholderText(tr("01 タイトル 3:45"));
    PasteBox->setMaximumHeight(TwipsToPixelsY(1500));
    pasteLabel->setBuddy(PasteBox);
    Message_Text = new QLabel(source);
    Message_Text->setObjectName(QStringLiteral("Message_Text"));
    Message_Text->setWordWrap(true);
    auto* keys = new QHBoxLayout;
    keys->addWidget(File_Key);
    keys->addWidget(Folder_Key);
    keys->addWidget(Deck_Key);
    keys->addWidget(Online_Key);
    keys->addStretch();
    // What a disc's groups become, beside the keys that read one.
    Groups_Combo = new QComboBox(source);
    Groups_Combo->setObjectName(QStringLiteral("Groups_Combo"));
    // Options casts the index of the chosen item to GroupUse, so the items must stay in the order
    // of that enumeration.
    Groups_Combo->addItems({tr("自動"), tr("見出し行"), tr("サブタイトル"), tr("使わない")});
    auto* groupsLabel = new QLabel(tr("グループ(&G)："), source);
    groupsLabel->setBuddy(Groups_Combo);
    keys->addWidget(groupsLabel);
    keys->addWidget(Groups_Combo);
    sourceLayout->addLayout(keys, 0, 0);
    sourceLayout->addWidget(Source_Text, 1, 0);
    sourceLayout->addWidget(pasteLabel, 2, 0);
    sourceLayout->addWidget(PasteBox, 3, 0);
    sourceLayout->addWidget(Message_Text, 4, 0);
    layout->addWidget(source);

    auto* fill = new QGroupBox(tr("ラベルに入るテキスト"), this);
    auto* fillLayout = new QGridLayout(fill);
    // Makes a caption and a read-only line beside it, spanning the three grid columns in which the
    // Contents boxes stand.
    auto line = [&](const char* name, const QString& caption, int row) {
        auto* edit = new QLineEdit(fill);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        edit->setPlaceholderText(Unchanged());
        fillLayout->addWidget(new QLabel(caption, fill), row, 0);
        fillLayout->addWidget(edit, row, 1, 1, 3);
        return edit;
    };
    Title_Text = line("Title_Text", tr("Title"), 0);
    Artist_Text = line("Artist_Text", tr("Artist"), 1);
    Time_Text = line("Time_Text", tr("Time"), 2);
    Cover_Picture = new QLabel(fill);
    Cover_Picture->setObjectName(QStringLiteral("Cover_Picture"));
    Cover_Picture->setFixedSize(TwipsToPixelsX(1200), TwipsToPixelsY(1200));
    Cover_Picture->setAlignment(Qt::AlignCenter);
    Cover_Picture->hide();
    fillLayout->addWidget(Cover_Picture, 0, 4, 3, 1);
    // Kept unless the user says otherwise: the picture is what the files say of the album.
    KeepPicture_Check = new QCheckBox(tr("ラベルに使う(&J)"), fill);
    KeepPicture_Check->setObjectName(QStringLiteral("KeepPicture_Check"));
    KeepPicture_Check->setChecked(true);
    KeepPicture_Check->hide();
    fillLayout->addWidget(KeepPicture_Check, 3, 4, Qt::AlignTop | Qt::AlignHCenter);
    // A disc's groups may make the subtitle, its recording the source: rows below the columns.
    SubTitle_Text = line("SubTitle_Text", tr("SubTitle"), 4);
    SourceField_Text = line("SourceField_Text", tr("Source"), 5);
    fillLayout->addWidget(new QLabel(tr("Contents"), fill), 3, 0, Qt::AlignTop);
    // Object names count from 0, but grid columns from 1, as column 0 holds the caption.
    for (int i = 0; i < 3; ++i) {
        auto* box = new QPlainTextEdit(fill);
        box->setObjectName(QStringLiteral("Contents_Text(%1)").arg(i));
        box->setReadOnly(true);
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setPlaceholderText(Unchanged());
        fillLayout->addWidget(box, 3, i + 1);
        Contents_Text[static_cast<std::size_t>(i)] = box;
    }
    fillLayout->setRowStretch(3, 1);
    layout->addWidget(fill, 1);

    auto* options = new QHBoxLayout;
    Durations_Check = new QCheckBox(tr("曲の長さを付ける(&L)"), this);
    Durations_Check->setObjectName(QStringLiteral("Durations_Check"));
    Durations_Check->setChecked(DurationsKept());
    FillColumns_Check = new QCheckBox(tr("1 列目から順に埋める(&C)"), this);
    FillColumns_Check->setObjectName(QStringLiteral("FillColumns_Check"));
    PerColumn_Spin = new QSpinBox(this);
    PerColumn_Spin->setObjectName(QStringLiteral("PerColumn_Spin"));
    PerColumn_Spin->setRange(1, 99);
    PerColumn_Spin->setValue(20);
    PerColumn_Spin->setSuffix(tr(" 曲まで"));
    // FillColumns_Check starts unchecked and sends no toggled for that, so the matching greyed
    // state is set by hand here.
    PerColumn_Spin->setEnabled(false);
    auto* perLabel = new QLabel(tr("1 列に(&N)"), this);
    perLabel->setBuddy(PerColumn_Spin);
    options->addWidget(Durations_Check);
    options->addSpacing(16);
    options->addWidget(FillColumns_Check);
    options->addWidget(perLabel);
    options->addWidget(PerColumn_Spin);
    MarkUnknown_Check = new QCheckBox(tr("長さの分からない曲を時間の「+」で示す(&U)"), this);
    MarkUnknown_Check->setObjectName(QStringLiteral("MarkUnknown_Check"));
    MarkUnknown_Check->setChecked(true);
    options->addSpacing(16);
    options->addWidget(MarkUnknown_Check);
    options->addStretch();
    layout->addLayout(options);

    auto* buttons = new QHBoxLayout;
    Ok_Key = new QPushButton(QStringLiteral("OK"), this);
    Ok_Key->setObjectName(QStringLiteral("Ok_Key"));
    Ok_Key->setDefault(true);
    Cancel_Key = new QPushButton(tr("キャンセル"), this);
    Cancel_Key->setObjectName(QStringLiteral("Cancel_Key"));
    buttons->addStretch();
    buttons->addWidget(Ok_Key);
    buttons->addWidget(Cancel_Key);
    layout->addLayout(buttons);

    connect(File_Key, &QPushButton::clicked, this, &TrackForm::File_Key_Click);
    connect(Folder_Key, &QPushButton::clicked, this, &TrackForm::Folder_Key_Click);
    connect(Deck_Key, &QPushButton::clicked, this, &TrackForm::Deck_Key_Click);
    connect(Groups_Combo, &QComboBox::currentIndexChanged, this, &TrackForm::Refresh);
    connect(Online_Key, &QPushButton::clicked, this, &TrackForm::Online_Key_Click);
    connect(PasteBox, &QPlainTextEdit::textChanged, this, &TrackForm::PasteChanged);
    connect(Durations_Check, &QCheckBox::toggled, this, &TrackForm::Refresh);
    connect(FillColumns_Check, &QCheckBox::toggled, this, [this](bool on) {
        PerColumn_Spin->setEnabled(on);
        Refresh();
    });
    connect(PerColumn_Spin, &QSpinBox::valueChanged, this, &TrackForm::Refresh);
    connect(MarkUnknown_Check, &QCheckBox::toggled, this, &TrackForm::Refresh);
    connect(Ok_Key, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel_Key, &QPushButton::clicked, this, &QDialog::reject);

    resize(TwipsToPixelsX(FormWidth), TwipsToPixelsY(FormHeight));
    CentreOnScreen(this, FormWidth, FormHeight);
    KeepWindowPlace(this, QStringLiteral("TrackForm"));
    Refresh();
}

// Reads the widgets anew at each call. Greyed ones count too: PerColumn is passed on even while
// FillColumns is off.
FillOptions TrackForm::Options() const
{
    FillOptions options;
    options.Durations = Durations_Check->isChecked();
    options.FillColumns = FillColumns_Check->isChecked();
    options.PerColumn = PerColumn_Spin->value();
    options.Groups = static_cast<GroupUse>(Groups_Combo->currentIndex());
    options.MarkUnknown = MarkUnknown_Check->isChecked();
    return options;
}

// Worked out anew at each call, never stored. Without tracks no field has a text, which means that
// the label's fields stay as they are.
ImportedTexts TrackForm::Texts() const
{
    if (reading_.List.Tracks.empty())
        return {};
    return FillTexts(reading_.List, Options());
}

// Gives the label the import would go into, as it stands at this call. Until then Refresh cannot
// tell which tracks would not fit and leaves that warning out.
void TrackForm::SetLabel(const LabelTexts& texts, const LabelStyle& style)
{
    labelTexts_ = texts;
    labelStyle_ = style;
    Refresh();
}

// Redraws everything from the reading, the options and the label, and changes none of them, so it
// may be called at any time. It only enables or greys the option widgets, which sends none of the
// signals connected to it, so it cannot call itself.
void TrackForm::Refresh()
{
    const ImportedTexts texts = Texts();
    // "Unchanged" stands only in a field that OK leaves as it is: a field that OK empties
    // (a column the tracks do not reach) shows as empty.
    auto show = [&](auto* edit, int field) {
        const std::optional<QString>& text = texts[static_cast<std::size_t>(field)];
        edit->setPlaceholderText(text ? QString() : Unchanged());
        // The two editor types have different setters, and the branch not taken must not be
        // compiled. Only the multi-line boxes need their line ends converted.
        if constexpr (std::is_same_v<decltype(edit), QPlainTextEdit*>)
            edit->setPlainText(ForEditor(text.value_or(QString())));
        else
            edit->setText(text.value_or(QString()));
    };
    show(Title_Text, Field_Title);
    show(Artist_Text, Field_Artist);
    show(Time_Text, Field_Time);
    show(SubTitle_Text, Field_SubTitle);
    show(SourceField_Text, Field_Source);
    for (int i = 0; i < 3; ++i)
        show(Contents_Text[static_cast<std::size_t>(i)], Field_Contents1 + i);

    QStringList notes;
    if (!reading_.List.Tracks.empty())
        notes << tr("%1 曲").arg(reading_.List.Tracks.size());
    if (!reading_.Skipped.isEmpty())
        notes << tr("音声ファイルでない %1 個のファイルを飛ばしました．").arg(reading_.Skipped.size());
    const QStringList lengths = UnknownLengthsNotes(reading_.List, MarkUnknown_Check->isChecked()) + DiscFitNotes(reading_.List);
    QStringList warnings;
    // The check runs on the label as it would be after OK, the imported texts laid over its
    // present ones, in its own style. The rows are joined with 」「 inside the message's own
    // brackets, so rows A and B read 「A」「B」.
    if (labelTexts_ && !reading_.List.Tracks.empty()) {
        if (const LeftOutTracks left = TracksLeftOut(WithImported(*labelTexts_, Texts()), labelStyle_); left.Count > 0)
            warnings << tr("%1 曲のうち %2 曲はラベルのスタイルに入りません（「%3」と印刷されます）．")
                            .arg(reading_.List.Tracks.size())
                            .arg(left.Count)
                            .arg(left.Rows.join(tr("」「")));
    }
    for (const QString& problem : coverProblems_)
        warnings << tr("使えない画像：%1").arg(ShownPath(problem));
    // The counts share one line, and each length note and warning gets its own. Without counts the
    // first line is empty, and trimmed takes its line break away.
    Message_Text->setText((QStringList{notes.join(tr("　"))} + lengths + warnings).join(u'\n').trimmed());
    const auto& tracks = reading_.List.Tracks;
    // Enabled only for a mixed list: lengths of 3:45, unknown and 4:10 enable it, while a list
    // with all lengths, or none, greys it.
    MarkUnknown_Check->setEnabled(std::any_of(tracks.begin(), tracks.end(), [](const TrackEntry& t) { return !t.Seconds; }) &&
                                  std::any_of(tracks.begin(), tracks.end(), [](const TrackEntry& t) { return t.Seconds.has_value(); }));
    // A picture is decoded once, not at each change of the options.
    if (cover_.isEmpty() || cover_.constData() != shownCover_.constData()) {
        // Bytes that cannot be decoded give a null pixmap, like no cover at all, and both the
        // picture and its check box are hidden.
        const QPixmap cover = cover_.isEmpty() ? QPixmap() : QPixmap::fromImage(QImage::fromData(cover_));
        // The longer side fills the label and the other follows: 600 x 300 in a label of 80 x 80
        // becomes 80 x 40.
        Cover_Picture->setPixmap(cover.isNull() ? QPixmap() : cover.scaled(Cover_Picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        Cover_Picture->setVisible(!cover.isNull());
        Cover_Picture->setToolTip(coverSource_.isEmpty() ? QString() : QDir::toNativeSeparators(coverSource_));
        KeepPicture_Check->setVisible(!cover.isNull());
        // This copy shares its bytes with cover_, so comparing addresses is enough to know the
        // same picture. Holding it also keeps the old bytes alive, so a new cover cannot turn up
        // at their address.
        shownCover_ = cover_;
    }
    Ok_Key->setEnabled(!reading_.List.Tracks.empty());
    // Greying keeps the chosen item, so it holds again for the next disc with groups.
    Groups_Combo->setEnabled(!reading_.List.Groups.empty());
}

// Compares with what the settings file holds now and writes only a difference: a box left
// unchecked with no key in the file writes nothing. The other options are not kept.
void TrackForm::KeepChoices() const
{
    if (const bool durations = Durations_Check->isChecked(); durations != DurationsKept())
        StoreOptionSetting(DurationsKey, durations ? QStringLiteral("1") : QStringLiteral("0"));
}

// Gives the picture's bytes as they were read, not the scaled preview; empty when the box is
// unchecked or the bytes could not be decoded. It asks the pixmap and not the label's visibility,
// which would be false once the dialog has closed.
QByteArray TrackForm::Cover() const
{
    return Cover_Picture->pixmap().isNull() || !KeepPicture_Check->isChecked() ? QByteArray() : cover_;
}
