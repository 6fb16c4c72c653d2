#pragma once
// The command line of kovrina-cli: one command, its files and its options.
#include "core/LabelModel.h"
#include "platform/Translations.h"

#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>
#include <optional>

enum class CliCommand { Help, Dump, Styles, Convert, Render, Sheets, Sheet, Tracks, New, Print, Lookup };

struct CliOptions {
    CliCommand Command = CliCommand::Help;
    QStringList Inputs;
    QString Output;                   // -o
    QString Folder;                   // -d
    QString Library;                  // --library
    int Style = 1;                    // --style; the library's default style unless given
    bool StyleGiven = false;
    PrintMode Mode = Mode_PlainPaper;
    float Scale = 1.0f;
    std::optional<PrintOffset> Offset;   // unset: the print command's offsets for the mode
    int Copies = 1;
    int Dpi = 300;
    bool Trace = false;
    // sheet
    int Sheet = 0;                    // --sheet, from 1; 0 when not given
    QString SheetsFile;               // --sheets; the sheet file beside the program unless given
    int Start = 1;                    // --start
    bool Outline = false;             // --outline
    // tracks and new: how the track list fills the Contents columns
    bool Durations = false;           // --durations
    bool FillColumns = false;         // --columns fill
    int PerColumn = 20;               // --per-column
    bool Lookup = false;              // tracks --lookup: the disc's identity looked up online
    QString Release;                  // new --release: a MusicBrainz release ID
    QString Picture;                  // new --picture: the label's picture, a JPEG or PNG file
    int Medium = 1;                   // --medium, from 1; 0 for all of them
    bool Netmd = false;               // --netmd: the disc in the connected deck, before the inputs
    QString Groups = QStringLiteral("auto");   // --groups auto|headings|subtitle|none
    // new: texts given on the command line, over what the track list gives (field, text)
    QList<QPair<int, QString>> GivenTexts;   // --title, --subtitle, --artist, --source, --time
    // print
    QString Printer;                  // --printer; the system's default queue unless given
    QString Settings;                 // --settings; the program's own settings file unless given
    // print and sheet: scales for this job in place of the printer's calibrated ones
    std::optional<double> ScaleX;     // --scale-x
    std::optional<double> ScaleY;     // --scale-y
    bool TestPage = false;            // --test-page: the calibration's cross instead of a label
};

struct ParsedArguments {
    bool Ok = false;
    CliOptions Options;
    QString Error;   // what is wrong, for the user, when not Ok
};

// arguments: the command line without the program's own name.
ParsedArguments ParseArguments(const QStringList& arguments);

// The language --lang names, when the command line gives it once with a good value. It goes
// with every command, before or after it: it is read before the rest of the line, so that
// every message about the line is in its language.
std::optional<UiLanguage> LanguageOption(const QStringList& arguments);

// The usage text, ending in a line feed.
QString UsageText();

// What an output ending names: ".pdf", ".png" or ".svg" in any case, else empty.
QString RenderFormatOf(const QString& path);
// True when the path ends in ".KVT" (or ".KVS") read in upper case: LabelFileKindOf, the
// program's own rule.
bool IsLabelFilePath(const QString& path);
bool IsVersion4Path(const QString& path);
