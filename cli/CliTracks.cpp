// tracks and new: a track list read from CUE sheets, audio files, folders or typed lists,
// printed as the texts the import sets, or made into a new label file.
#include "cli/CliCommands.h"
#include "cli/CliJson.h"
#include "cli/CliLookup.h"
#include "cli/CliSession.h"
#include "files/LabelRead.h"
#include "platform/Platform.h"
#include "disc/NetmdReader.h"
#include "core/PictureBytes.h"
#include "core/TextFitBound.h"
#include "tracks/CoverPictures.h"
#include "tracks/DiscTracks.h"
#include "tracks/TrackFill.h"
#include "tracks/TrackSources.h"
#include "tracks/TrackText.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <memory>

namespace {

// A typed list of even a thousand tracks is a few tens of kilobytes.
constexpr qint64 MaxStandardInput = 1 << 20;

const char* const ImportedFieldNames[] = {"Title", "SubTitle", "Time", "Source", "Artist",
                                          "Contents1", "Contents2", "Contents3"};

FillOptions FillOptionsOf(const CliOptions& options)
{
    FillOptions fill;
    fill.Durations = options.Durations;
    fill.FillColumns = options.FillColumns;
    fill.PerColumn = options.PerColumn;
    if (options.Groups == QLatin1String("headings"))
        fill.Groups = GroupUse::Headings;
    else if (options.Groups == QLatin1String("subtitle"))
        fill.Groups = GroupUse::SubTitle;
    else if (options.Groups == QLatin1String("none"))
        fill.Groups = GroupUse::None;
    return fill;
}

// The sources in the order given; "-" is a typed list on standard input.
bool ReadSources(CliSession& session, TrackReading& reading)
{
    if (session.Options.Netmd)
        AppendReading(reading, DiscTrackReading(ReadConnectedDeck(), QCoreApplication::translate("CliTracks", "MDデッキ")));
    QStringList run;
    auto flush = [&] {
        if (!run.isEmpty())
            AppendReading(reading, ReadTrackSources(run));
        run.clear();
    };
    for (const QString& input : session.Options.Inputs) {
        if (input != QLatin1String("-")) {
            run << input;
            continue;
        }
        flush();
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            reading.Failures.push_back({input, QCoreApplication::translate("CliTracks", "標準入力を読めません．")});
            continue;
        }
        const QByteArray bytes = in.read(MaxStandardInput + 1);
        if (bytes.size() > MaxStandardInput) {
            reading.Failures.push_back({input, QCoreApplication::translate("CliTracks", "曲目のテキストにしては大きすぎます．")});
            continue;
        }
        AppendReading(reading, ReadPastedText(DecodeTrackText(bytes)));
    }
    flush();
    for (const TrackReadFailure& failure : reading.Failures)
        session.Fail(failure.Path, failure.Reason);
    if (!reading.Ok())
        return false;
    if (reading.List.Tracks.empty()) {
        const QString where = session.Options.Inputs.isEmpty() ? QCoreApplication::translate("CliTracks", "MDデッキ")
                                                               : session.Options.Inputs.join(u' ');
        session.Fail(where, QCoreApplication::translate("CliTracks", "曲が見つかりませんでした．"));
        return false;
    }
    return true;
}

// A new label of a program that has just started: the texts New leaves (the artist a new
// program holds is empty too).
// Whether the track list comes from audio files (files or folders of them), not from a CUE
// sheet or a typed list.
bool FromAudioFiles(const QStringList& inputs)
{
    return std::any_of(inputs.begin(), inputs.end(), [](const QString& input) {
        return input != QLatin1String("-") && !input.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive) &&
               !input.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
    });
}

LabelTexts NewLabelTexts()
{
    LabelTexts texts;
    texts[Field_Time] = QStringLiteral("74:00");
    texts[Field_Source] = QStringLiteral("CD");
    return texts;
}

}  // namespace

int RunTracks(CliSession& session)
{
    TrackReading reading;
    if (!ReadSources(session, reading))
        return Exit_FileFailed;
    if (session.Options.Lookup && !LookUpDiscTracks(session, reading.List))
        return Exit_FileFailed;
    const ImportedTexts texts = FillTexts(reading.List, FillOptionsOf(session.Options));

    JsonWriter json;
    json.BeginObject();
    json.Key("texts");
    json.BeginObject();
    for (int field : {Field_Title, Field_SubTitle, Field_Source, Field_Artist, Field_Time, Field_Contents1, Field_Contents2,
                      Field_Contents3}) {
        // SubTitle and Source are set by a disc's groups and recording only: listed when set.
        const bool always = field != Field_SubTitle && field != Field_Source;
        if (!always && !texts[static_cast<std::size_t>(field)])
            continue;
        json.Key(ImportedFieldNames[field]);
        if (const std::optional<QString>& text = texts[static_cast<std::size_t>(field)])
            json.Value(*text);
        else
            json.Null();
    }
    json.EndObject();
    json.Key("tracks");
    json.BeginArray();
    std::int64_t number = 0;
    for (const TrackEntry& track : reading.List.Tracks) {
        json.BeginObject(true);
        json.Key("number");
        json.Value(++number);
        json.Key("title");
        json.Value(track.Title);
        json.Key("performer");
        json.Value(track.Performer);
        json.Key("seconds");
        if (track.Seconds)
            json.Value(*track.Seconds);
        else
            json.Null();
        json.EndObject();
    }
    json.EndArray();
    // The groups of a disc, where it has any.
    if (!reading.List.Groups.empty()) {
        json.Key("groups");
        json.BeginArray();
        for (const TrackGroup& group : reading.List.Groups) {
            json.BeginObject(true);
            json.Key("name");
            json.Value(group.Name);
            json.Key("first");
            json.Value(static_cast<std::int64_t>(group.First + 1));
            json.Key("count");
            json.Value(static_cast<std::int64_t>(group.Count));
            json.EndObject();
        }
        json.EndArray();
    }
    json.Key("skipped");
    json.BeginArray();
    for (const QString& path : reading.Skipped)
        json.Value(path);
    json.EndArray();
    json.EndObject();
    session.Out.write(json.Text());
    return Exit_Success;
}

int RunNew(CliSession& session)
{
    const CliOptions& options = session.Options;
    TrackReading reading;
    QByteArray cover;
    if (!options.Release.isEmpty() ? !LoadReleaseTracks(session, options.Release, reading.List, &cover) : !ReadSources(session, reading))
        return Exit_FileFailed;

    // The style a new label gets: the program's own library unless one is named.
    const QString libraryPath = options.Library.isEmpty() ? ProgramFolderPath(QStringLiteral("Kovrina.sty")) : options.Library;
    // A table of 100 styles and a label are too large for the stack.
    const auto library = std::make_unique<StyleTable>();
    if (!session.ReadLibrary(libraryPath, *library))
        return Exit_FileFailed;
    if (options.Style > library->Count) {
        session.Fail(libraryPath,
                     QCoreApplication::translate("CliTracks", "スタイル %1 はありません（スタイルは %2 個です）．").arg(options.Style).arg(library->Count));
        return Exit_FileFailed;
    }
    const auto label = std::make_unique<LabelFileRead>();
    label->Status = LabelReadStatus::Read;
    label->Kind = LabelFileKind::Version5;
    label->Style = library->Slots[static_cast<std::size_t>(options.Style)];
    label->Texts = NewLabelTexts();
    // Audio files say nothing of where the music came from: "CD" would be a guess.
    if (FromAudioFiles(options.Inputs))
        label->Texts[Field_Source].clear();
    const ImportedTexts texts = FillTexts(reading.List, FillOptionsOf(options));
    for (int field = 0; field < LabelFieldCount; ++field) {
        if (const std::optional<QString>& text = texts[static_cast<std::size_t>(field)])
            label->Texts[field] = *text;
    }
    for (const auto& [field, text] : options.GivenTexts)
        label->Texts[field] = text;
    // A release's front cover is the label's picture, as the import in the window makes it;
    // else the cover the audio files or their folder hold. --picture wins over both.
    label->Picture = cover;
    if (label->Picture.isEmpty() && options.Release.isEmpty()) {
        const FoundPicture found = FindCoverPicture(options.Inputs);
        label->Picture = found.Bytes;
    }
    if (!options.Picture.isEmpty()) {
        QFile file(options.Picture);
        if (!file.open(QIODevice::ReadOnly)) {
            session.Fail(options.Picture, file.errorString());
            return Exit_FileFailed;
        }
        const QByteArray bytes = file.read(MaxPictureBytes + 1);
        const PictureCheck check = CheckPicture(bytes);
        if (!check.Ok()) {
            session.Fail(options.Picture, check.ShownReason);
            return Exit_FileFailed;
        }
        label->Picture = bytes;
    }
    if (!WriteLabel(session, options.Output, *label))
        return Exit_FileFailed;
    // The texts are measured, in the drawing module, only when one of them may not fit: every
    // other label is made without Qt's GUI library.
    if (session.FollowUp && !TextsSurelyFit(label->Texts, label->Style, Mode_PlainPaper)) {
        session.FollowUp->LabelFile = options.Output;
        session.FollowUp->Texts = label->Texts;
        session.FollowUp->Style = label->Style;
    }
    return Exit_Success;
}
