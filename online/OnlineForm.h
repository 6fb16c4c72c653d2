#pragma once
// "オンラインで検索…" of the track import: a search by artist and album (or a release ID
// pasted), or by the identity of the disc in hand; the candidates, the release chosen with its
// tracks, the medium to take and its front cover, all shown before OK.
#include "online/AlbumLookup.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// What OK hands to the track import.
struct OnlineChoice {
    TrackList List;
    QByteArray Cover;      // the front cover's bytes; empty when there is none
    QString Source;        // "MusicBrainz: Title" or "gnudb: Title", for the person
};

class OnlineForm : public QDialog {
    Q_OBJECT
public:
    // disc: the table of the disc the import read, when its lengths make one.
    OnlineForm(QWidget* owner, OnlineClient& client, std::optional<DiscToc> disc);

    // Controls, named as the dialog's table names them.
    QLineEdit* Artist_Text = nullptr;
    QLineEdit* Album_Text = nullptr;
    QPushButton* Search_Key = nullptr;
    QPushButton* Disc_Key = nullptr;
    QPushButton* Stop_Key = nullptr;
    QLabel* Status_Text = nullptr;
    QTreeWidget* Candidates_List = nullptr;
    QComboBox* Medium_Combo = nullptr;
    QPlainTextEdit* Tracks_Text = nullptr;
    QLabel* Cover_Picture = nullptr;
    QPushButton* Ok_Key = nullptr;
    QPushButton* Cancel_Key = nullptr;

    void Search_Key_Click();
    void Disc_Key_Click();
    void Stop_Key_Click();

    // The candidate chosen, its release as loaded, and the medium picked; none before a
    // release has come.
    std::optional<OnlineChoice> Choice() const;
    const std::vector<ReleaseCandidate>& Candidates() const { return candidates_; }
    bool ReleaseLoaded() const { return release_.has_value(); }
    bool CoverLoaded() const { return !cover_.isEmpty(); }

private:
    void ShowCandidates(std::vector<ReleaseCandidate> releases, std::vector<CddbMatch> cddb);
    void CandidateChosen();
    void ShowRelease(const OnlineRelease& release);
    void ShowTracks();
    void Failed(const QString& reason);
    void Refresh();

    AlbumLookup lookup_;
    std::optional<DiscToc> disc_;
    QString discId_;
    std::vector<ReleaseCandidate> candidates_;
    std::vector<CddbMatch> cddb_;
    std::optional<OnlineRelease> release_;
    QByteArray cover_;
    quint64 generation_ = 0;   // answers of an earlier choice are not shown
};

// The dialog over owner, with the program's client of the services; the choice on OK.
std::optional<OnlineChoice> AskOnline(QWidget* owner, const std::optional<DiscToc>& disc);

// The client all look-ups of this run share, so that the pause between two requests holds
// across dialogs; made anew when the settings name other services.
OnlineClient& ProgramOnlineClient();
