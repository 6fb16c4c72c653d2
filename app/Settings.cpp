#include "app/Settings.h"

#include "core/Document.h"
#include "core/Version.h"
#include "platform/FormGeometry.h"
#include "platform/Platform.h"
#include "platform/Profile.h"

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
    return ProgramFolderPath(Platform().ProgramName() + QStringLiteral(".ini"));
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
    // The result of each write is not examined: a settings file that cannot be written
    // must not keep anyone from leaving.
    const QString version = QString::number(Version::Major) + QLatin1Char('.') + QString::number(Version::Minor);
    WritePrivateProfileStringA(QStringLiteral("Init"), QStringLiteral("Version"), version, file);
    if (window) {
        WritePrivateProfileStringA(QStringLiteral("Init"), QStringLiteral("Main_Left"), QString::number(window->LeftTwips()), file);
        WritePrivateProfileStringA(QStringLiteral("Init"), QStringLiteral("Main_Top"), QString::number(window->TopTwips()), file);
    }
    WritePrivateProfileStringA(QStringLiteral("Printer"), QStringLiteral("Locate_X"), QString::number(app.Offset.X), file);
    WritePrivateProfileStringA(QStringLiteral("Printer"), QStringLiteral("Locate_Y"), QString::number(app.Offset.Y), file);
}
