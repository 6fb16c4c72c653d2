#include "app/Settings.h"

#include "core/Document.h"
#include "core/Version.h"
#include "platform/FilePlaces.h"
#include "platform/FormGeometry.h"
#include "platform/Platform.h"
#include "platform/Profile.h"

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

void TransferSettings(std::int16_t mode)
{
    const QString file = SettingsFilePath();
    ProgramState& app = App();
    WindowPosition* window = settingsWindow;
    if (mode == 255) {
        const QSize screen = Platform().ScreenTwips();
        if (window) {
            window->SetLeftTwips(GetPrivateProfileIntA(QStringLiteral("Init"), QStringLiteral("Main_Left"), 0, file));
            if (window->LeftTwips() > screen.width() - 500)
                window->SetLeftTwips(0);
            window->SetTopTwips(GetPrivateProfileIntA(QStringLiteral("Init"), QStringLiteral("Main_Top"), 0, file));
            if (window->TopTwips() > screen.height() - 500)
                window->SetTopTwips(0);
        }
        app.Offset.X = GetPrivateProfileIntA(QStringLiteral("Printer"), QStringLiteral("Locate_X"), 0, file);
        app.Offset.Y = GetPrivateProfileIntA(QStringLiteral("Printer"), QStringLiteral("Locate_Y"), 0, file);
        return;
    }
    // A settings file that cannot be written must not keep anyone from leaving, but the lost
    // calibration is told once, with the place and the reason.
    QString reason;
    if (!FolderTakesWrites(QFileInfo(file).absolutePath(), true, &reason)) {
        ReportUnwritableOnce(OwnFile::Settings, file, reason);
        return;
    }
    bool written = true;
    const auto write = [&](const QString& section, const QString& key, const QString& value) {
        written = WritePrivateProfileStringA(section, key, value, file) && written;
    };
    const QString version = QString::number(Version::Major) + QLatin1Char('.') + QString::number(Version::Minor);
    write(QStringLiteral("Init"), QStringLiteral("Version"), version);
    if (window) {
        write(QStringLiteral("Init"), QStringLiteral("Main_Left"), QString::number(window->LeftTwips()));
        write(QStringLiteral("Init"), QStringLiteral("Main_Top"), QString::number(window->TopTwips()));
    }
    write(QStringLiteral("Printer"), QStringLiteral("Locate_X"), QString::number(app.Offset.X));
    write(QStringLiteral("Printer"), QStringLiteral("Locate_Y"), QString::number(app.Offset.Y));
    if (!written)
        ReportUnwritableOnce(OwnFile::Settings, file, QStringLiteral("書き込みに失敗しました．"));
}
