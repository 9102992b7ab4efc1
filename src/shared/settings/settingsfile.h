#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSettings>

// The settings file on disk (~/.config/Vantor/Vantor.conf), read and written by the program itself
// rather than by QSettings' native INI code: that code turns "@Variant(...)" texts into whatever
// type they name, so a crafted file could make the program build any Qt type it likes.
// Here every value is text. Files written by QSettings' native format read the same.
namespace SettingsFile {

// The most of a settings file that is read; a larger file is never written, so that a save
// cannot cut off the rest.
constexpr qint64 maxSize = 1024 * 1024;

struct Parsed {
    QSettings::SettingsMap values; // every value a QString
    bool malformed = false; // some line could not be read and was left out
};

Parsed parse(QByteArrayView data);
QByteArray serialise(const QSettings::SettingsMap& values);

// The QSettings format that reads and writes through parse() and serialise().
QSettings::Format format();

} // namespace SettingsFile
