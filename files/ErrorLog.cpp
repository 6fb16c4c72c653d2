/*
 * Gathers one error block as a single string, encodes it to code page 932 and appends it in one
 * call. The system version is first folded into one number, then turned into text with two
 * decimals. The folder is tested before the append, and whichever of the two steps fails hands its
 * reason to the caller.
 */
#include "files/ErrorLog.h"

#include "core/Cp932.h"
#include "core/Version.h"
#include "platform/FilePlaces.h"
#include "platform/Platform.h"
#include "platform/SafeReplace.h"

#include <QFileInfo>
#include <cmath>

float WindowsVersionNumber()
{
    int major = 0;
    int minor = 0;
    Platform().OsVersion(&major, &minor);
    // Computed in double precision and handed back in single, as the log has always had it.
    return static_cast<float>(static_cast<double>(major) + static_cast<double>(minor) / 100.0);
}

QString VersionNumberText(double value)
{
    // Rounding to whole hundredths first drops single-precision noise and lets a carry reach the
    // whole part: 1.999 gives 200, so "2.00".
    const long long hundredths = std::llround(std::fabs(value) * 100.0);
    const long long whole = hundredths / 100;
    // The sign follows the rounded value: -0.001 becomes ".00", without a minus.
    QString text = value < 0 && hundredths != 0 ? QStringLiteral("-") : QString();
    if (whole != 0)
        text += QString::number(whole);
    // 6.01 leaves the remainder 1, which must be padded to "01" or it would read as 6.1.
    text += u'.' + QString::number(hundredths % 100).rightJustified(2, u'0');
    return text;
}

Result WriteErrorLog(int errorNumber)
{
    const QString crlf = QStringLiteral("\r\n");
    QString block;
    block += QStringLiteral("Kovrina　エラーログ") + crlf;
    block += QStringLiteral("エラー番号：") + QString::number(errorNumber) + crlf;
    block += QStringLiteral("日付：") + Platform().LongDate() + crlf;
    block += QStringLiteral("時刻：") + Platform().LongTime() + crlf;
    block += QStringLiteral("現在のパス：") + Platform().ProgramFolder() + crlf;
    block += QStringLiteral("バージョン：") + QStringLiteral("%1.%2.%3").arg(Version::Major).arg(Version::Minor).arg(Version::Revision) + crlf;
    block += QStringLiteral("Windowsバージョン：") + VersionNumberText(WindowsVersionNumber()) + crlf;
    block += QStringLiteral("エラーが発生した場合，このファイルも作者までお送り下さい．") + crlf;
    block += QString(64, u'-') + crlf;

    const QString path = ErrorLogLocation();
    if (Result folder = FolderTakesWrites(QFileInfo(path).absolutePath(), true); !folder)
        return folder;
    // Appended to only when it is a regular file: a FIFO would wait for a reader for ever.
    return AppendToFile(path, ToCp932(block));
}
