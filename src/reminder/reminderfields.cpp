#include "reminder/reminderfields.h"

#include "shared/settings/numbertext.h"
#include "shared/settings/settingscatalogue.h"
#include "shared/settings/settingsstore.h"
#include "shared/widgets/fieldrules.h"
#include "shared/widgets/numberfield.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ReminderFields {

void applyFieldRule(QLineEdit* field, int maximum)
{
    // The rewrite raises the rule again, nested, and that run finds the text settled.
    const QString settled = FieldRules::reminderField(field->text(), maximum);
    if (settled != field->text())
        field->setText(settled);
}

void setUpNumberField(QLineEdit* field)
{
    field->setAlignment(Qt::AlignRight);
    limitTypedLength(field, 2);
}

std::optional<qint32> intervalMinutes(QStringView hours, QStringView minutes)
{
    return FieldRules::reminderMinutes(hours, minutes);
}

bool refreshSoundBox(QCheckBox* box)
{
    const HeldValue stored = HeldValue::fromText(SettingsStore().read(Catalogue::PlaySound));
    if (CurrentSettings::flagOn(stored, Catalogue::PlaySound)) {
        box->setChecked(CurrentSettings::flagOn(globals::Current.PlaySound, Catalogue::PlaySound));
        box->setEnabled(true);
        return CurrentSettings::flagOn(globals::Current.PlaySound, Catalogue::PlaySound);
    }
    box->setChecked(false);
    box->setEnabled(false);
    // Set even when the box was unticked already and raised no change.
    takeSoundBox(box);
    return false;
}

void takeSoundBox(const QCheckBox* box)
{
    globals::Current.PlaySound = HeldValue::fromNumber(box->isChecked() ? 1 : 0);
}

QString messageText(const QPlainTextEdit* field)
{
    // toPlainText() would also turn no-break spaces into plain ones.
    QString text = field->document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

} // namespace ReminderFields
