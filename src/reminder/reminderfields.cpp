#include "reminder/reminderfields.h"

#include "shared/settings/numbertext.h"
#include "shared/settings/settingscatalogue.h"
#include "shared/settings/settingsstore.h"
#include "shared/widgets/fieldrules.h"
#include "shared/widgets/numberfield.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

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

namespace {

// Selecting at the focus alone is not enough: the click that brought the focus goes on to place
// the caret, and a release inside an old selection clears it. So the focus handler runs again
// once that click is over.
class GotFocus : public QObject {
public:
    GotFocus(QWidget* field, std::function<void()> handler)
        : QObject(field)
        , m_handler(std::move(handler))
    {
        field->installEventFilter(this);
        if (auto* text = qobject_cast<QPlainTextEdit*>(field))
            text->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            m_byMouse = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            m_handler();
            break;
        case QEvent::MouseButtonRelease:
            if (m_byMouse) {
                m_byMouse = false;
                m_handler();
            }
            break;
        case QEvent::FocusOut:
            m_byMouse = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> m_handler;
    bool m_byMouse = false;
};

} // namespace

void onGotFocus(QWidget* field, std::function<void()> gotFocus)
{
    new GotFocus(field, std::move(gotFocus));
}

void selectWholeText(QWidget* field)
{
    QTimer::singleShot(0, field, [field = QPointer<QWidget>(field)] {
        if (!field || !field->hasFocus())
            return;
        if (auto* line = qobject_cast<QLineEdit*>(field))
            line->selectAll();
        else if (auto* text = qobject_cast<QPlainTextEdit*>(field))
            text->selectAll();
    });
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
