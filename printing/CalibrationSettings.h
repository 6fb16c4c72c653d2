#pragma once
// The calibrations in the settings file. [Printer] Locate_X and Locate_Y are the offsets of
// every printer without a calibration of its own, as they always were, with Scale_X and
// Scale_Y beside them once a scale was set. Each printer calibrated on its own has three keys
// of one number in [Calibration]: PrinterN (its queue name), LocateN ("x,y" in twips) and
// ScaleN ("x,y"), numbered from 1 without gaps. A file without them reads as it always did.
#include "core/Calibration.h"
#include "platform/Profile.h"

#include <QList>
#include <QString>
#include <functional>

// What reads one value: the settings file itself, or its bytes under the lock of a write.
// The integer reader is the profile's own, so that Locate_X and Locate_Y read exactly as
// they always did.
using SettingReader = std::function<QString(const QString& section, const QString& key)>;
using SettingIntReader = std::function<std::int32_t(const QString& section, const QString& key)>;

CalibrationTable ReadCalibrations(const SettingReader& read, const SettingIntReader& readInt);
CalibrationTable ReadCalibrations(const ProfileText& text);
CalibrationTable ReadCalibrationsFile(const QString& settingsFile);

// The keys that hold the table. A default scale of 1 writes no scale keys, so a file whose
// scale was never set keeps only the keys it always had.
QList<ProfileEntry> CalibrationEntries(const CalibrationTable& table);

// What to write when this instance holds `mine`, read `asRead` at start, and the file holds
// `inFile` now: every calibration this instance changed is its own, every other one is the
// file's, so a calibration another instance made meanwhile stays.
CalibrationTable MergeCalibrations(const CalibrationTable& mine, const CalibrationTable& asRead, const CalibrationTable& inFile);
