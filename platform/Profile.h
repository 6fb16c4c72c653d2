#pragma once
// The settings file: a private-profile (INI) file of code page 932 bytes. Our own reader and
// writer, because the file must keep every byte it does not change: comments, foreign keys,
// the order of sections and keys, CR LF line ends and Shift-JIS texts.
#include "core/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

// A settings file is some hundred bytes; beyond this it is not read and not rewritten.
constexpr qint64 MaxSettingsFileBytes = 4 * 1024 * 1024;

// The value of the key as a signed whole number: an optional "-", then decimal digits, up to
// the first other character ("1965.5" reads 1965). A missing file, section or key gives
// defaultValue; a value that does not begin with a number gives 0. Sections and keys are
// found without regard to letter case.
std::int32_t GetPrivateProfileIntA(const QString& section, const QString& key, std::int32_t defaultValue,
                                   const QString& file);

// The value text of the key; defaultValue when the file, section or key is missing.
QString GetPrivateProfileStringA(const QString& section, const QString& key, const QString& defaultValue,
                                 const QString& file);

// Sets the key's value: in place when the key exists, at the end of its section when the key
// is missing, in a new section at the end of the file when the section is missing; every other
// byte of the file stays as it was. False when the file could not be written.
bool WritePrivateProfileStringA(const QString& section, const QString& key, const QString& value,
                                const QString& file);

struct ProfileEntry {
    QString Section;
    QString Key;
    QString Value;
};

// Sets the keys in their order, as that many calls of WritePrivateProfileStringA would, in
// one read-modify-write of the file under a lock: two instances writing at once each write
// all their keys, never a mixture. Fails, with the reason, when the file could not be written.
Result WritePrivateProfileStrings(const QList<ProfileEntry>& entries, const QString& file);

// The settings file's bytes as a change read them under the lock.
class ProfileText {
public:
    explicit ProfileText(const QByteArray& bytes) : bytes_(bytes) {}
    // As GetPrivateProfileStringA reads the file.
    QString Get(const QString& section, const QString& key, const QString& defaultValue) const;
    // As GetPrivateProfileIntA reads the file.
    std::int32_t GetInt(const QString& section, const QString& key, std::int32_t defaultValue) const;

private:
    const QByteArray& bytes_;
};

// A write that depends on what the file holds: under the lock, the file is read, change gives
// the keys to set from it, and they are set in the same write, so no other instance writes in
// between. When change gives no key, nothing is written. Fails, with the reason, when the file
// could not be read or written.
Result ChangePrivateProfileStrings(const std::function<QList<ProfileEntry>(const ProfileText&)>& change, const QString& file);
