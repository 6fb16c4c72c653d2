/*
 * Turns the settings keys into a CalibrationTable and a table back into keys. Two ReadCalibrations
 * forms differ only in where the text comes from: each wraps its source in a pair of readers and
 * hands them to the one parser. Malformed values never stop a read; they become an offset of 0 or
 * a scale of 1. MergeCalibrations works on tables alone, so its caller reads the file's present
 * state first and writes the result through CalibrationEntries.
 */
#include "printing/CalibrationSettings.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

const QString PrinterSection = QStringLiteral("Printer");
const QString TableSection = QStringLiteral("Calibration");

// Integers as the profile reader reads them: leading digits, anything else 0.
std::int32_t Whole(const QString& text)
{
    bool ok = false;
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    while (end < t.size() && t[end].isDigit())
        ++end;
    // "12abc" gives 12 and a lone sign 0. 3000000000 fits 64 bits and is clamped to 2147483647,
    // but digits too many for 64 bits fail the conversion and give 0.
    const qint64 v = t.left(end).toLongLong(&ok);
    return ok ? static_cast<std::int32_t>(std::clamp<qint64>(v, INT32_MIN, INT32_MAX)) : 0;
}

// A scale outside what a printer can be off by, or not a number, is 1: a hand-edited file
// must not shrink every label to nothing.
double Scale(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && v >= MinCalibrationScale && v <= MaxCalibrationScale ? v : 1.0;
}

QString ScaleText(double scale)
{
    // QString::number writes a point whatever the locale, so the comma in Pair can only be the
    // separator. Five decimals are kept: 1.002346 is stored as 1.00235.
    return QString::number(scale, 'f', 5);
}

QString Pair(const QString& a, const QString& b)
{
    return a + QLatin1Char(',') + b;
}

}  // namespace

CalibrationTable ReadCalibrations(const SettingReader& read, const SettingIntReader& readInt)
{
    CalibrationTable table;
    table.Default.Offset.X = readInt(PrinterSection, QStringLiteral("Locate_X"));
    table.Default.Offset.Y = readInt(PrinterSection, QStringLiteral("Locate_Y"));
    table.Default.ScaleX = Scale(read(PrinterSection, QStringLiteral("Scale_X")));
    table.Default.ScaleY = Scale(read(PrinterSection, QStringLiteral("Scale_Y")));
    // The first number without a name ends the list, so entries after a gap are not read.
    for (int n = 1;; ++n) {
        const QString name = read(TableSection, QStringLiteral("Printer%1").arg(n)).trimmed();
        if (name.isEmpty())
            break;
        const QStringList offsets = read(TableSection, QStringLiteral("Locate%1").arg(n)).split(QLatin1Char(','));
        const QStringList scales = read(TableSection, QStringLiteral("Scale%1").arg(n)).split(QLatin1Char(','));
        Calibration values;
        // value() gives an empty string past the end of the list, so "30" alone reads as X 30 and
        // Y 0, and a single scale leaves the other at 1.
        values.Offset.X = Whole(offsets.value(0));
        values.Offset.Y = Whole(offsets.value(1));
        values.ScaleX = Scale(scales.value(0));
        values.ScaleY = Scale(scales.value(1));
        // When a name occurs twice the first entry wins; the number still advances past the
        // second.
        if (!table.HasOwn(name))
            table.Printers.push_back({name, values});
    }
    return table;
}

CalibrationTable ReadCalibrationsFile(const QString& settingsFile)
{
    return ReadCalibrations(
        [&](const QString& section, const QString& key) { return GetPrivateProfileStringA(section, key, QString(), settingsFile); },
        [&](const QString& section, const QString& key) { return GetPrivateProfileIntA(section, key, 0, settingsFile); });
}

CalibrationTable ReadCalibrations(const ProfileText& text)
{
    return ReadCalibrations([&](const QString& section, const QString& key) { return text.Get(section, key, QString()); },
                            [&](const QString& section, const QString& key) { return text.GetInt(section, key, 0); });
}

QList<ProfileEntry> CalibrationEntries(const CalibrationTable& table)
{
    QList<ProfileEntry> entries = {
        {PrinterSection, QStringLiteral("Locate_X"), QString::number(table.Default.Offset.X)},
        {PrinterSection, QStringLiteral("Locate_Y"), QString::number(table.Default.Offset.Y)},
    };
    // One scale off 1 writes both keys.
    if (table.Default.ScaleX != 1.0 || table.Default.ScaleY != 1.0) {
        entries.append({PrinterSection, QStringLiteral("Scale_X"), ScaleText(table.Default.ScaleX)});
        entries.append({PrinterSection, QStringLiteral("Scale_Y"), ScaleText(table.Default.ScaleY)});
    }
    int n = 0;
    for (const CalibrationTable::Entry& entry : table.Printers) {
        // Numbers come from the position in the table, not from the file, which keeps them free of
        // the gaps that would end a read early.
        ++n;
        const Calibration& v = entry.Values;
        entries.append({TableSection, QStringLiteral("Printer%1").arg(n), entry.Printer});
        entries.append({TableSection, QStringLiteral("Locate%1").arg(n), Pair(QString::number(v.Offset.X), QString::number(v.Offset.Y))});
        entries.append({TableSection, QStringLiteral("Scale%1").arg(n), Pair(ScaleText(v.ScaleX), ScaleText(v.ScaleY))});
    }
    return entries;
}

CalibrationTable MergeCalibrations(const CalibrationTable& mine, const CalibrationTable& asRead, const CalibrationTable& inFile)
{
    CalibrationTable merged = inFile;
    // The default is taken as a whole: changing only its X offset also brings this instance's Y
    // and scales.
    if (!(mine.Default == asRead.Default))
        merged.Default = mine.Default;
    for (const CalibrationTable::Entry& entry : mine.Printers) {
        // With 10 read at start and 25 in the file now, an untouched 10 leaves 25 standing, while
        // a 12 set here replaces it.
        const bool changed = !asRead.HasOwn(entry.Printer) || !(asRead.For(entry.Printer) == entry.Values);
        // An unchanged printer that the file no longer lists is put back.
        if (changed || !merged.HasOwn(entry.Printer))
            merged.Set(entry.Printer, entry.Values);
    }
    return merged;
}
