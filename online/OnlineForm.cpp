/*
 * Lets the user search for an album, pick one of the candidates and a medium of it, and returns
 * the resulting track list with its cover. A search or disc lookup fills the list through
 * ShowCandidates, choosing a row makes CandidateChosen load the release, and ShowRelease fills the
 * medium box, the track text and the cover. Each new question raises generation_, and an answer
 * that carries an older number is dropped. Choice derives the result from release_, the medium box
 * and cover_; the track text, the OK button and AskOnline all rely on it, so what is shown is what
 * is returned.
 */
#include "online/OnlineForm.h"

#include "platform/FilePlaces.h"
#include "platform/FormGeometry.h"
#include "platform/Platform.h"
#include "online/OnlineServices.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QPointer>


namespace {

// Width and height are in twips and converted before use; CoverPixels is in pixels already.
constexpr int FormWidth = 11400;
constexpr int FormHeight = 8400;
constexpr int CoverPixels = 160;

// The order is that of the columns on screen and must match the header labels in the constructor.
// ColumnCount has to stay last.
enum Column { Column_Title, Column_Artist, Column_Year, Column_Country, Column_Format, Column_Tracks, Column_Source, ColumnCount };

QString Caption() { return QCoreApplication::translate("OnlineForm", "オンラインで検索"); }

// Rounds to whole seconds before splitting, so 59.5 gives "1:00" and not "0:60"; 215.6 gives
// "3:36". An unknown length is shown as "-:--", distinct from "0:00".
QString LengthOf(const std::optional<double>& seconds)
{
    if (!seconds)
        return QStringLiteral("-:--");
    const long long whole = static_cast<long long>(*seconds + 0.5);
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Builds the widgets first, then connects them, and calls Refresh last, because Refresh reads the
// buttons and the medium box. The client is only borrowed and has to outlive the dialog.
OnlineForm::OnlineForm(QWidget* owner, OnlineClient& client, std::optional<DiscToc> disc)
    : QDialog(owner), lookup_(client), disc_(std::move(disc))
{
    setObjectName(QStringLiteral("OnlineForm"));
    setWindowTitle(Caption());
    auto* layout = new QVBoxLayout(this);

    auto* ask = new QGridLayout;
    Artist_Text = new QLineEdit(this);
    Artist_Text->setObjectName(QStringLiteral("Artist_Text"));
    Album_Text = new QLineEdit(this);
    Album_Text->setObjectName(QStringLiteral("Album_Text"));
    Album_Text->setPlaceholderText(tr("アルバム名，または MusicBrainz のリリース ID か URL"));
    auto* artistLabel = new QLabel(tr("アーティスト(&A)："), this);
    // The buddy makes the label's Alt key move the focus to the text field; the labels below work
    // the same way.
    artistLabel->setBuddy(Artist_Text);
    auto* albumLabel = new QLabel(tr("アルバム(&B)："), this);
    albumLabel->setBuddy(Album_Text);
    Search_Key = new QPushButton(tr("検索(&S)"), this);
    Search_Key->setObjectName(QStringLiteral("Search_Key"));
    Disc_Key = new QPushButton(tr("ディスク ID で検索(&I)"), this);
    Disc_Key->setObjectName(QStringLiteral("Disc_Key"));
    Stop_Key = new QPushButton(tr("中止(&T)"), this);
    Stop_Key->setObjectName(QStringLiteral("Stop_Key"));
    ask->addWidget(artistLabel, 0, 0);
    ask->addWidget(Artist_Text, 0, 1);
    ask->addWidget(albumLabel, 1, 0);
    ask->addWidget(Album_Text, 1, 1);
    ask->addWidget(Search_Key, 0, 2);
    ask->addWidget(Disc_Key, 1, 2);
    ask->addWidget(Stop_Key, 0, 3);
    layout->addLayout(ask);

    Status_Text = new QLabel(this);
    Status_Text->setObjectName(QStringLiteral("Status_Text"));
    Status_Text->setWordWrap(true);
    layout->addWidget(Status_Text);

    Candidates_List = new QTreeWidget(this);
    Candidates_List->setObjectName(QStringLiteral("Candidates_List"));
    Candidates_List->setRootIsDecorated(false);
    Candidates_List->setColumnCount(ColumnCount);
    // One label for each Column value, in the same order.
    Candidates_List->setHeaderLabels({tr("タイトル"), tr("アーティスト"), tr("年"), tr("国"), tr("形式"), tr("曲数"), tr("出典")});
    Candidates_List->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Candidates_List->header()->setSectionResizeMode(Column_Title, QHeaderView::Stretch);
    layout->addWidget(Candidates_List, 1);

    auto* chosen = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* mediumRow = new QHBoxLayout;
    Medium_Combo = new QComboBox(this);
    Medium_Combo->setObjectName(QStringLiteral("Medium_Combo"));
    auto* mediumLabel = new QLabel(tr("ディスク(&M)："), this);
    mediumLabel->setBuddy(Medium_Combo);
    mediumRow->addWidget(mediumLabel);
    mediumRow->addWidget(Medium_Combo, 1);
    left->addLayout(mediumRow);
    Tracks_Text = new QPlainTextEdit(this);
    Tracks_Text->setObjectName(QStringLiteral("Tracks_Text"));
    Tracks_Text->setReadOnly(true);
    Tracks_Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    left->addWidget(Tracks_Text, 1);
    chosen->addLayout(left, 1);
    Cover_Picture = new QLabel(this);
    Cover_Picture->setObjectName(QStringLiteral("Cover_Picture"));
    Cover_Picture->setFixedSize(CoverPixels, CoverPixels);
    Cover_Picture->setAlignment(Qt::AlignCenter);
    Cover_Picture->setFrameShape(QFrame::StyledPanel);
    chosen->addWidget(Cover_Picture, 0, Qt::AlignTop);
    layout->addLayout(chosen, 1);

    auto* buttons = new QHBoxLayout;
    Ok_Key = new QPushButton(QStringLiteral("OK"), this);
    Ok_Key->setObjectName(QStringLiteral("Ok_Key"));
    Cancel_Key = new QPushButton(tr("キャンセル"), this);
    Cancel_Key->setObjectName(QStringLiteral("Cancel_Key"));
    buttons->addStretch();
    buttons->addWidget(Ok_Key);
    buttons->addWidget(Cancel_Key);
    layout->addLayout(buttons);

    // Enter searches while the search texts have the focus; OK takes no Enter by surprise.
    Search_Key->setDefault(true);
    for (QPushButton* key : {Disc_Key, Stop_Key, Ok_Key, Cancel_Key})
        key->setAutoDefault(false);

    connect(Search_Key, &QPushButton::clicked, this, &OnlineForm::Search_Key_Click);
    connect(Disc_Key, &QPushButton::clicked, this, &OnlineForm::Disc_Key_Click);
    connect(Stop_Key, &QPushButton::clicked, this, &OnlineForm::Stop_Key_Click);
    connect(Candidates_List, &QTreeWidget::currentItemChanged, this, &OnlineForm::CandidateChosen);
    connect(Medium_Combo, &QComboBox::currentIndexChanged, this, &OnlineForm::ShowTracks);
    // The client may be shared, so its activity, and with it the Stop button, can also reflect
    // requests made elsewhere.
    connect(&client, &OnlineClient::ActivityChanged, this, &OnlineForm::Refresh);
    connect(Ok_Key, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel_Key, &QPushButton::clicked, this, &QDialog::reject);
    // Closing the dialog ends what it asked for.
    connect(this, &QDialog::finished, this, [this] { lookup_.Cancel(); });

    // discId_ stays empty without a disc or when its table gives no identities. That keeps the
    // disc button disabled and makes ShowRelease start with the first medium.
    if (disc_) {
        if (const std::optional<DiscIds> ids = ComputeDiscIds(*disc_))
            discId_ = ids->MusicBrainz;
    }
    resize(TwipsToPixelsX(FormWidth), TwipsToPixelsY(FormHeight));
    CentreOnScreen(this, FormWidth, FormHeight);
    KeepWindowPlace(this, QStringLiteral("OnlineForm"));
    Refresh();
}

// Sets the state of the buttons from scratch, so it can be called after any change and in any
// order. OK is enabled only while Choice gives a result, that is, with a loaded release whose
// chosen medium has tracks.
void OnlineForm::Refresh()
{
    const bool busy = lookup_.Client().Busy();
    Stop_Key->setEnabled(busy);
    Disc_Key->setEnabled(!discId_.isEmpty());
    Disc_Key->setToolTip(discId_.isEmpty() ? tr("曲の長さが全部わかる CUE シートかディスクを読み込むと使えます．")
                                           : tr("ディスク ID：%1").arg(discId_));
    Ok_Key->setEnabled(Choice().has_value());
}

// Either text alone is enough for a search; only when both are blank is the user asked for one,
// and the earlier results then stay.
void OnlineForm::Search_Key_Click()
{
    const QString artist = Artist_Text->text().trimmed();
    const QString album = Album_Text->text().trimmed();
    if (artist.isEmpty() && album.isEmpty()) {
        Status_Text->setText(tr("アーティストかアルバムを入力して下さい．"));
        return;
    }
    lookup_.Cancel();
    // The callbacks keep this number by value. Once another search, a chosen row or Stop has
    // raised generation_, a late answer no longer matches and leaves the form as it is.
    const quint64 generation = ++generation_;
    ShowCandidates({}, {});
    // A release ID pasted in is that release, with no search.
    const QString id = ReleaseIdIn(album);
    // Set after ShowCandidates, which for empty lists writes "not found" into the same label.
    Status_Text->setText(tr("検索しています…"));
    if (!id.isEmpty()) {
        lookup_.LoadRelease(id, [this, generation](const Parsed<OnlineRelease>& release) {
            if (generation != generation_)
                return;
            if (!release.Value)
                return Failed(release.Reason);
            // The loaded release is put into the list as a single candidate, so a pasted ID goes
            // on like a search with one hit: ShowCandidates selects the row, and CandidateChosen
            // then loads the release by its Id.
            ReleaseCandidate candidate;
            candidate.Id = release.Value->Id;
            candidate.Title = release.Value->Title;
            candidate.Artist = release.Value->Artist;
            candidate.Date = release.Value->Date;
            candidate.Country = release.Value->Country;
            std::vector<QString> formats;
            for (const OnlineMedium& medium : release.Value->Media) {
                formats.push_back(medium.Format);
                // The count comes from the tracks themselves: media with 10 and 12 tracks give 22.
                candidate.TrackCount += static_cast<int>(medium.Tracks.size());
            }
            candidate.Format = FormatSummary(formats);
            ShowCandidates({candidate}, {});
        });
        return;
    }
    lookup_.Search(artist, album, [this, generation](const Parsed<std::vector<ReleaseCandidate>>& found) {
        if (generation != generation_)
            return;
        if (!found.Value)
            return Failed(found.Reason);
        ShowCandidates(*found.Value, {});
    });
}

void OnlineForm::Disc_Key_Click()
{
    if (!disc_)
        return;
    lookup_.Cancel();
    const quint64 generation = ++generation_;
    ShowCandidates({}, {});
    // As in the search, this text has to follow the emptying of the list, or "not found" would
    // stand there during the lookup.
    Status_Text->setText(tr("ディスク ID %1 を検索しています…").arg(discId_));
    lookup_.FindDisc(*disc_, [this, generation](const Parsed<DiscMatches>& found) {
        if (generation != generation_)
            return;
        if (!found.Value)
            return Failed(found.Reason);
        // One lookup can bring hits from both services; ShowCandidates lists them together.
        ShowCandidates(found.Value->Releases, found.Value->Cddb);
    });
}

void OnlineForm::Stop_Key_Click()
{
    // Raised before Cancel, so that an answer arriving during the cancelling already counts as old
    // and cannot replace the text below or open a message box.
    ++generation_;
    lookup_.Cancel();
    Status_Text->setText(tr("中止しました．"));
    Refresh();
}

// The reason goes into the status line as well as the message box, so it can still be read once
// the box is closed.
void OnlineForm::Failed(const QString& reason)
{
    Status_Text->setText(reason);
    Platform().MessageBox(tr("オンラインで検索できませんでした．") + QStringLiteral("\r\n") + reason, MsgButtons::Ok, 1,
                          MsgIcon::Exclamation);
    Refresh();
}

// Replaces everything shown, the chosen release and its cover included. The rows are those of
// candidates_ followed by those of cddb_, and CandidateChosen turns a row number back into an
// entry by that order, so the list must not be sorted on screen alone.
void OnlineForm::ShowCandidates(std::vector<ReleaseCandidate> releases, std::vector<CddbMatch> cddb)
{
    candidates_ = std::move(releases);
    cddb_ = std::move(cddb);
    // Dropped before the medium box is cleared: clearing it can trigger ShowTracks, which then
    // finds no release and shows nothing.
    release_.reset();
    cover_.clear();
    Cover_Picture->clear();
    Medium_Combo->clear();
    Tracks_Text->clear();
    {
        // Emptying the list would otherwise report a changed current item and start
        // CandidateChosen. The block ends with this scope, so selecting a single candidate further
        // down does trigger the loading.
        const QSignalBlocker quiet(Candidates_List);
        Candidates_List->clear();
        for (const ReleaseCandidate& c : candidates_) {
            auto* item = new QTreeWidgetItem(Candidates_List);
            item->setText(Column_Title, c.Title);
            item->setText(Column_Artist, c.Artist);
            // Only the year is shown: "1997-05-21" gives "1997", and an empty date stays empty.
            item->setText(Column_Year, c.Date.left(4));
            item->setText(Column_Country, c.Country);
            item->setText(Column_Format, c.Format);
            // A count of 0 means it is not known, so the cell is left blank.
            item->setText(Column_Tracks, c.TrackCount > 0 ? QString::number(c.TrackCount) : QString());
            item->setText(Column_Source, QStringLiteral("MusicBrainz"));
        }
        for (const CddbMatch& m : cddb_) {
            auto* item = new QTreeWidgetItem(Candidates_List);
            item->setText(Column_Title, m.Title);
            item->setText(Column_Artist, m.Artist);
            // A CDDB match has no format here; its category takes that column, and year, country
            // and track count stay blank.
            item->setText(Column_Format, m.Category);
            item->setText(Column_Source, QStringLiteral("gnudb"));
        }
    }
    const int count = static_cast<int>(candidates_.size() + cddb_.size());
    if (count == 0)
        Status_Text->setText(tr("見つかりませんでした．"));
    else
        Status_Text->setText(tr("%1 件見つかりました．選んで下さい．").arg(count));
    // A single candidate is the one meant.
    if (count == 1)
        Candidates_List->setCurrentItem(Candidates_List->topLevelItem(0));
    Refresh();
}

void OnlineForm::CandidateChosen()
{
    // No current item, as in an emptied list, gives -1 and nothing is loaded.
    const int row = Candidates_List->currentItem() ? Candidates_List->indexOfTopLevelItem(Candidates_List->currentItem()) : -1;
    if (row < 0)
        return;
    lookup_.Cancel();
    // Choosing another row makes the answers for the row before it old, its cover included, so
    // they cannot appear beside the new choice.
    const quint64 generation = ++generation_;
    release_.reset();
    cover_.clear();
    Cover_Picture->clear();
    Medium_Combo->clear();
    Tracks_Text->clear();
    Status_Text->setText(tr("曲目を読み込んでいます…"));
    // Both services answer with the same release type, so one callback serves either kind of row.
    auto shown = [this, generation](const Parsed<OnlineRelease>& release) {
        if (generation != generation_)
            return;
        if (!release.Value)
            return Failed(release.Reason);
        ShowRelease(*release.Value);
    };
    // Rows past the candidates belong to cddb_: with 3 candidates and 2 matches, row 4 is
    // cddb_[1].
    const std::size_t index = static_cast<std::size_t>(row);
    if (index < candidates_.size())
        lookup_.LoadRelease(candidates_[index].Id, shown);
    else
        lookup_.LoadCddb(cddb_[index - candidates_.size()], shown);
    Refresh();
}

void OnlineForm::ShowRelease(const OnlineRelease& release)
{
    // Keeps a copy, because the argument belongs to the answer and is gone after the callback,
    // while Choice needs the release until the dialog has closed.
    release_ = release;
    // Taken over without raising it: the cover belongs to the same choice as the release and
    // becomes old together with it.
    const quint64 generation = generation_;
    {
        // Filling the box and setting its index would each call ShowTracks, partly with an
        // unfinished box. It is called once after the block instead.
        const QSignalBlocker quiet(Medium_Combo);
        Medium_Combo->clear();
        for (const OnlineMedium& medium : release.Media) {
            QString text = tr("ディスク %1（%2，%3 曲）").arg(medium.Position).arg(medium.Format.isEmpty() ? tr("不明") : medium.Format).arg(medium.Tracks.size());
            if (!medium.Title.isEmpty())
                text += QStringLiteral(" ") + medium.Title;
            // The item's data is the index of the medium, since count() is read before the item is
            // added: 0, 1 and so on. The entry for all discs carries -1, and Choice hands this
            // number to ReleaseTrackList.
            Medium_Combo->addItem(text, static_cast<int>(Medium_Combo->count()));
        }
        if (release.Media.size() > 1)
            Medium_Combo->addItem(tr("すべてのディスク"), -1);
        // With a known disc ID, the medium that matches the disc is preselected, so a disc from a
        // set need not be looked up by hand.
        Medium_Combo->setCurrentIndex(discId_.isEmpty() ? 0 : MediumIndexOfDisc(release, discId_));
    }
    Medium_Combo->setEnabled(release.Media.size() > 1);
    ShowTracks();
    Status_Text->setText(release.Media.size() > 1 ? tr("「%1」：ディスクを選んで OK を押して下さい．").arg(release.Title)
                                                   : tr("「%1」：OK を押すと曲目の読み込みに入ります．").arg(release.Title));
    // Asked for last and not waited for: OK can already be pressed, and the result then simply has
    // no cover.
    lookup_.LoadFront(release, [this, generation](const FrontCover& cover) {
        if (generation != generation_)
            return;
        // A cover that cannot be had is no failure of the search, so it gets a tooltip and no
        // message box.
        if (!cover.Problem.isEmpty()) {
            Cover_Picture->setText(tr("ジャケットなし"));
            Cover_Picture->setToolTip(cover.Problem);
            return;
        }
        const QImage image = QImage::fromData(cover.Picture);
        // Empty bytes also give a null image, so the text tells a release without a cover from a
        // picture that could not be decoded.
        if (image.isNull()) {
            Cover_Picture->setText(cover.Picture.isEmpty() ? tr("ジャケットなし") : tr("ジャケットを読めませんでした"));
            return;
        }
        // The bytes are kept as they came, for the result; only the preview is scaled. They are
        // kept only after decoding has succeeded.
        cover_ = cover.Picture;
        // The 4 pixels leave room for the frame. A picture of 600 by 500 is shown as 156 by 130.
        Cover_Picture->setPixmap(QPixmap::fromImage(image.scaled(CoverPixels - 4, CoverPixels - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        Refresh();
    });
    Refresh();
}

void OnlineForm::ShowTracks()
{
    const std::optional<OnlineChoice> choice = Choice();
    QStringList lines;
    if (choice) {
        int number = 0;
        for (const TrackEntry& track : choice->List.Tracks) {
            // The number has two digits ("01") and runs on through the whole list, whatever the
            // discs. The title is inserted last, so a "%1" inside it is not replaced.
            QString line = QStringLiteral("%1 %2").arg(++number, 2, 10, QLatin1Char('0')).arg(track.Title);
            // A performer is named only where it differs from the album's, which keeps an album by
            // one artist free of repeats.
            if (!track.Performer.isEmpty() && track.Performer != choice->List.AlbumPerformer)
                line += QStringLiteral(" / ") + track.Performer;
            lines << line + QStringLiteral("  ") + LengthOf(track.Seconds);
        }
    }
    Tracks_Text->setPlainText(lines.join(u'\n'));
    Refresh();
}

// Built anew on each call, so it follows the medium box without any stored copy. There is no
// result without a loaded release, without a selected medium, or when the medium has no tracks.
std::optional<OnlineChoice> OnlineForm::Choice() const
{
    if (!release_ || Medium_Combo->currentIndex() < 0)
        return std::nullopt;
    OnlineChoice choice;
    choice.List = ReleaseTrackList(*release_, Medium_Combo->currentData().toInt());
    if (choice.List.Tracks.empty())
        return std::nullopt;
    // Empty as long as no cover has arrived or none could be read.
    choice.Cover = cover_;
    // An empty Id marks a release from gnudb, since ReadRelease refuses a MusicBrainz release
    // without one.
    choice.Source = (release_->Id.isEmpty() ? QStringLiteral("gnudb: ") : QStringLiteral("MusicBrainz: ")) + release_->Title;
    return choice;
}

// Reads the settings on each call and keeps the client as long as they are unchanged; otherwise it
// is replaced. The old client's open requests end without a callback, and a reference from an
// earlier call is then no longer valid, so callers should not store it.
OnlineClient& ProgramOnlineClient()
{
    // Owned by the application, so that it goes before the network module does.
    static QPointer<OnlineClient> client;
    const OnlineServices services = ReadOnlineServices(SettingsFileLocation());
    const QString cache = DefaultReplyCacheFolder();
    // The null test comes first: the pointer is empty on the first call and again after the
    // application has deleted the client.
    const bool same = client && client->Services().MusicBrainz == services.MusicBrainz &&
                      client->Services().CoverArt == services.CoverArt && client->Services().Gnudb == services.Gnudb &&
                      client->Services().TimeoutSeconds == services.TimeoutSeconds && client->CacheFolder() == cache;
    if (!same) {
        delete client;
        client = new OnlineClient(services, cache, QCoreApplication::instance());
    }
    return *client;
}

std::optional<OnlineChoice> AskOnline(QWidget* owner, const std::optional<DiscToc>& disc)
{
    OnlineForm dialog(owner, ProgramOnlineClient(), disc);
    if (Platform().RunDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    // Closing the dialog cancels requests but leaves release_ and cover_ in place, so the choice
    // can still be read here, before the dialog is destroyed.
    return dialog.Choice();
}
