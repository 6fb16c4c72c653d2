/*
 * Runs the importer over a cue sheet in the source tree and lays its texts over two preset ones.
 */
#include "tests/support/AlbumTexts.h"

#include "tracks/CueSheet.h"
#include "tracks/TrackFill.h"

LabelTexts AlbumLabelTexts(const QString& cueFile)
{
    LabelTexts texts;
    texts[Field_Time] = QStringLiteral("74:00");
    texts[Field_Source] = QStringLiteral("CD");
    const TrackReading reading = ReadCueSheet(QStringLiteral(KV_SOURCE_DIR "/tests/data/albums/") + cueFile);
    FillOptions options;
    options.Durations = true;
    const ImportedTexts imported = FillTexts(reading.List, options);
    // A field the import leaves unset keeps what it had, so "CD" stays unless the import supplies
    // a source.
    for (int field = 0; field < LabelFieldCount; ++field)
        if (const std::optional<QString>& text = imported[static_cast<std::size_t>(field)])
            texts[field] = *text;
    return texts;
}
