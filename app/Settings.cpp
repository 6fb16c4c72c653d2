#include "app/Settings.h"

#include "core/Document.h"
#include "core/Version.h"
#include "files/FileBytes.h"
#include "platform/BoundedRead.h"
#include "platform/FilePlaces.h"
#include "platform/FormGeometry.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "printing/CalibrationSettings.h"
#include "platform/SafeReplace.h"

#include <QFileInfo>
#include <QSize>

namespace {
WindowPosition* settingsWindow = nullptr;
}

void SetSettingsWindow(WindowPosition* window)
{
    settingsWindow = window;
}

WindowPosition* SettingsWindow()
{
    return settingsWindow;
}

QString SettingsFilePath()
{
    return SettingsFileLocation();
}

namespace {

// A settings file that cannot be written must not keep anyone from going on, but a lost write
// is told once, with the place and the reason. The keys go in one locked write, so that two
// instances writing at once do not mix their values; entries gives them from what the file
// holds under the lock.
bool WriteSettings(const QString& file, const std::function<QList<ProfileEntry>(const ProfileText&)>& entries)
{
    if (!IsWritableRegularFile(file)) {
        if (const Result folder = FolderTakesWrites(QFileInfo(file).absolutePath(), true); !folder) {
            ReportUnwritableOnce(OwnFile::Settings, file, folder.Reason());
            return false;
        }
    }
    if (const Result written = ChangePrivateProfileStrings(entries, file); !written) {
        ReportUnwritableOnce(OwnFile::Settings, file, written.Reason());
        return false;
    }
    return true;
}

}  // namespace

void TransferSettings(std::int16_t mode)
{
    const QString file = SettingsFilePath();
    ProgramState& app = App();
    WindowPosition* window = settingsWindow;
    if (mode == 255) {
        // A settings file that is there but cannot be read (a FIFO, a device, too large) is
        // named; its values read 0 like a missing file's.
        const FileRead check = CheckReadableFile(file, MaxSettingsFileBytes);
        if (check.Outcome == ReadOutcome::Failed)
            Platform().MessageBox(ReadFailureText(file, check.Reason), MsgButtons::Ok, 1, MsgIcon::Exclamation);
        const QSize screen = Platform().ScreenTwips();
        if (window) {
            window->SetLeftTwips(GetPrivateProfileIntA(QStringLiteral("Init"), QStringLiteral("Main_Left"), 0, file));
            if (window->LeftTwips() > screen.width() - 500)
                window->SetLeftTwips(0);
            window->SetTopTwips(GetPrivateProfileIntA(QStringLiteral("Init"), QStringLiteral("Main_Top"), 0, file));
            if (window->TopTwips() > screen.height() - 500)
                window->SetTopTwips(0);
        }
        const CalibrationTable calibrations = ReadCalibrationsFile(file);
        app.Offset = calibrations.Default.Offset;
        app.ScaleX = calibrations.Default.ScaleX;
        app.ScaleY = calibrations.Default.ScaleY;
        app.PrinterCalibrations = calibrations.Printers;
        app.OffsetAsRead = app.Offset;
        app.CalibrationsAsRead = calibrations;
        app.OffsetRead = true;
        return;
    }
    const QString version = QString::number(Version::Major) + QLatin1Char('.') + QString::number(Version::Minor);
    QList<ProfileEntry> entries = {{QStringLiteral("Init"), QStringLiteral("Version"), version}};
    if (window) {
        entries.append({QStringLiteral("Init"), QStringLiteral("Main_Left"), QString::number(window->LeftTwips())});
        entries.append({QStringLiteral("Init"), QStringLiteral("Main_Top"), QString::number(window->TopTwips())});
    }
    // A calibration this instance left as it read it may have been made anew by another
    // instance since: the file's values stay (a missing key still gets this instance's). They
    // are read under the lock of the write, so one written at this very moment stays too.
    WriteSettings(file, [&](const ProfileText& text) {
        PrintOffset offset = app.Offset;
        if (app.OffsetRead && offset.X == app.OffsetAsRead.X && offset.Y == app.OffsetAsRead.Y) {
            offset.X = text.GetInt(QStringLiteral("Printer"), QStringLiteral("Locate_X"), offset.X);
            offset.Y = text.GetInt(QStringLiteral("Printer"), QStringLiteral("Locate_Y"), offset.Y);
        }
        // Each printer's own calibration and the scales follow the same rule: what this
        // instance did not change is the file's.
        const CalibrationTable mine = ProgramCalibrations();
        const CalibrationTable inFile = app.OffsetRead ? ReadCalibrations(text) : mine;
        const CalibrationTable asRead = app.OffsetRead ? app.CalibrationsAsRead : mine;
        CalibrationTable merged = MergeCalibrations(mine, asRead, inFile);
        const bool scaleKept = mine.Default.ScaleX == asRead.Default.ScaleX && mine.Default.ScaleY == asRead.Default.ScaleY;
        merged.Default = Calibration{offset, scaleKept ? inFile.Default.ScaleX : mine.Default.ScaleX,
                                     scaleKept ? inFile.Default.ScaleY : mine.Default.ScaleY};
        QList<ProfileEntry> all = entries;
        all.append(CalibrationEntries(merged));
        return all;
    });
}

bool StoreLanguageSetting(UiLanguage language)
{
    const QList<ProfileEntry> entries = {{QString::fromLatin1(LanguageSection), QString::fromLatin1(LanguageKey), LanguageCode(language)}};
    return WriteSettings(SettingsFilePath(), [&](const ProfileText&) { return entries; });
}

QString OptionSetting(const QString& key)
{
    return GetPrivateProfileStringA(QString::fromLatin1(LanguageSection), key, QString(), SettingsFilePath());
}

bool StoreOptionSetting(const QString& key, const QString& value)
{
    const QList<ProfileEntry> entries = {{QString::fromLatin1(LanguageSection), key, value}};
    return WriteSettings(SettingsFilePath(), [&](const ProfileText&) { return entries; });
}
