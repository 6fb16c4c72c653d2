#pragma once
// What the commands share while one command line runs: the options, the output streams and
// the platform. Each file a command reads goes into values of its own.
#include "cli/CliArguments.h"
#include "cli/CliPlatform.h"
#include "core/DrawLabel.h"

#include <memory>

class QIODevice;
struct LabelFileRead;
struct StyleTable;
struct LabelStyle;
class OutputBatch;
struct CliFollowUp;

struct CliSession {
public:
    CliSession(const CliOptions& options, QIODevice& out, QIODevice& err);
    ~CliSession();
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    const CliOptions& Options;
    QIODevice& Out;
    CliPlatform Platform;
    // Where a command leaves what is to be done after it; null when nobody does it.
    CliFollowUp* FollowUp = nullptr;

    // A line "kovrina-cli: FILE: REASON" on the error stream.
    void Fail(const QString& file, const QString& reason);
    // Reads a label file as the Open command does, by its ending, into read. False, with the
    // reason told, when it cannot be read or is not a label file.
    bool ReadLabel(const QString& path, LabelFileRead& read);
    // Reads a style library into table, which starts empty. False, with the reason told.
    bool ReadLibrary(const QString& path, StyleTable& table);
    // False, with the reason told, when the file is missing or cannot be opened for reading.
    bool CheckReadable(const QString& path);
    // The style a new label starts with: style 1 of the library --library names, else of the
    // program's own, read quietly once; the default style when there is none. A version-4 file
    // is read into it, as the program reads one into a new label's working style.
    const LabelStyle& NewLabelStyle();

private:
    // The readers and writers the commands share tell and ask through the platform layer: the
    // session's stands in it while the session runs, after Platform is made and before it goes.
    PlatformInstalled installed_;
    std::unique_ptr<LabelStyle> newLabelStyle_;
};

// The style a label is drawn with: the label's own, or one of the library --library names,
// read into library (a library style is drawn from its own slot, never slot 0). Null, with
// the reason told, when the library cannot be read or lacks the style.
const LabelStyle* ChooseStyle(CliSession& session, const LabelFileRead& label, std::unique_ptr<StyleTable>& library);

// Writes a label as the Overwrite command does to a version-5 path: the old file is replaced
// only once the new one is complete. False, with the reason told, when it was not written.
// With a batch, the output's folder is synced by the batch.
bool WriteLabel(CliSession& session, const QString& output, const LabelFileRead& label, OutputBatch* batch = nullptr);

// One line "kovrina-cli: FILE: 要素 N の文字が枠に収まらず，短くしました．" for each text the
// drawing shortened or left lines of.
void WarnCutTexts(CliSession& session, const QString& file, const DrawResult& result);
// The label drawn where nothing is kept, its texts measured as on a rendered PDF page. In the
// drawing module only: measuring texts takes Qt's GUI library.
DrawResult DrawMeasuredAsPdf(const LabelTexts& texts, const LabelStyle& style, PrintMode mode);

int RunDump(CliSession& session);
int RunStyles(CliSession& session);
int RunStylesWrite(CliSession& session);
int RunConvert(CliSession& session);
int RunRender(CliSession& session);
int RunPrint(CliSession& session);
int RunSheets(CliSession& session);
int RunSheet(CliSession& session);
// sheet to a printer (in the print module): the job as RunSheet builds it.
int RunSheetPrint(CliSession& session);
struct SheetJob;
// The job of the sheet command line: the sheet, the labels read, the style for all. False,
// with the reason told and *status the exit status, when it cannot be built.
bool BuildSheetJob(CliSession& session, SheetJob& job, std::unique_ptr<StyleTable>& library, int* status);
int RunTracks(CliSession& session);
int RunNew(CliSession& session);
int RunLookup(CliSession& session);
