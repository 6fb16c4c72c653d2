/*
 * Loads the track readers, then reads the import's sources behind a progress window. A failed load
 * returns before the window is made, as a reading with one failure.
 */
#include "app/ImportProgress.h"

ImportProgressForm::ImportProgressForm(QWidget* owner)
    : ReadingProgressForm(owner, tr("曲目の読み込み"), tr("ファイルを読んでいます…"))
{
    setObjectName(QStringLiteral("ImportProgressForm"));
}

QString ImportProgressForm::StepText(int done, int total) const
{
    // After the last file the picture beside them is looked for.
    return done < total ? tr("ファイルを読んでいます… %1 / %2").arg(done).arg(total) : tr("ジャケット画像を探しています…");
}

std::optional<ImportReading> ReadImportSources(QWidget* owner, const QStringList& sources)
{
    const TrackReadersLoad readers = LoadTrackReaders();
    if (!readers.Entry) {
        ImportReading failed;
        failed.Reading.Failures.push_back({readers.Path, readers.Reason});
        return failed;
    }

    ImportProgressForm form(owner);
    form.show();

    ImportReading read;
    ReadAwayFromWindow(form, [&](const ReadingStep& step) {
        ReadControl control;
        // The reading gets the address of the form's own flag, so the form must outlive it.
        control.Stop = &form.StopAsked();
        control.Progress = step;
        read = readers.Entry->Read(sources, &control);
    });

    // The flag is checked as well, so a stop asked too late for the reader to notice still
    // discards the result.
    if (read.Stopped || form.StopAsked())
        return std::nullopt;
    return read;
}
