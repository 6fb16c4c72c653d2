#pragma once
// The system queries that need no window: the program file, the date and time and the
// system's version. The desktop's platform and the command-line tool's both build on it; the
// screen is the desktop's to measure (the tool has none, and never loads Qt's GUI library for it).
#include "platform/Platform.h"

class SystemPlatform : public PlatformServices {
public:
    QString ProgramFolder() const override;
    QString ProgramName() const override;
    QString ProgramFileName() const override;
    QString LongDate() const override;
    QString LongTime() const override;
    void OsVersion(int* major, int* minor) const override;
};
