#pragma once

#include <QString>
#include <QStringView>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// What the reminder alert and the custom reminder dialog share: the hours and minutes fields,
// the interval arithmetic and the sound check box.
namespace ReminderFields {

// The rule an hours or minutes field applies to itself on every change of its text, whatever
// made it: the plain text of its leading number, nothing for 0, and never above the maximum
// of its spin control.
void applyFieldRule(QLineEdit* field, int maximum);

// Right-aligned, at most two typed characters.
void setUpNumberField(QLineEdit* field);

// Minutes from the texts of the two fields; nothing when the interval is to be refused.
std::optional<qint32> intervalMinutes(QStringView hours, QStringView minutes);

// Sets the box from the stored and the current PlaySound; true when the sound is on.
bool refreshSoundBox(QCheckBox* box);
// The box's state as the current PlaySound for the rest of the run.
void takeSoundBox(const QCheckBox* box);

// The message as the user wrote it, with "\n" for each line break.
QString messageText(const QPlainTextEdit* field);

} // namespace ReminderFields
