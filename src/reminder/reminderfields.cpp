#include "reminderfields.h"

#include "globals.h"
#include "numberfield.h"
#include "numbertext.h"
#include "settingsstore.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

namespace ReminderFields {

void applyFieldRule(QLineEdit *field, int maximum)
{
    // Each rewrite raises the rule again, nested; so every step reads the field afresh.
    normalizeNumberField(field);
    if (leadingNumber(field->text()) > maximum)
        field->setText(QString::number(maximum));
}

void setUpNumberField(QLineEdit *field)
{
    field->setAlignment(Qt::AlignRight);
    limitTypedLength(field, 2);
    selectAllOnFocus(field);
}

namespace {

void selectWhole(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->selectAll();
    else if (auto *text = qobject_cast<QPlainTextEdit *>(field))
        text->selectAll();
}

// Selecting at once is not enough: the click that brought the focus goes on to place the caret
// (and a release inside an old selection clears it), which would undo the selection. So it is
// made again once the events of that click are through.
class SelectOnFocus : public QObject
{
public:
    explicit SelectOnFocus(QWidget *field) : QObject(field), m_field(field)
    {
        field->installEventFilter(this);
        if (auto *text = qobject_cast<QPlainTextEdit *>(field))
            text->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            m_byMouse = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
            selectLater();
            break;
        case QEvent::MouseButtonRelease:
            if (m_byMouse) {
                m_byMouse = false;
                selectLater();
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
    void selectLater()
    {
        QTimer::singleShot(0, m_field, [field = QPointer<QWidget>(m_field)] {
            if (field && field->hasFocus())
                selectWhole(field);
        });
    }

    QWidget *m_field;
    bool m_byMouse = false;
};

} // namespace

void selectAllOnFocus(QWidget *field)
{
    new SelectOnFocus(field);
}

std::optional<qint32> intervalMinutes(QStringView hours, QStringView minutes)
{
    const double h = leadingNumber(hours);
    const double m = leadingNumber(minutes);
    if (h == 0 && m == 0)
        return std::nullopt;
    const std::optional<qint32> total = roundToInt32(m + h * 60);
    // A pasted negative or fractional entry can come to less than a minute: the count of
    // minutes starts at 0 and counts up, so such a reminder would never ring.
    if (!total || *total < 1)
        return std::nullopt;
    return total;
}

bool refreshSoundBox(QCheckBox *box)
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

void takeSoundBox(const QCheckBox *box)
{
    globals::Current.PlaySound = HeldValue::fromNumber(box->isChecked() ? 1 : 0);
}

QString messageText(const QPlainTextEdit *field)
{
    // toPlainText() would also turn no-break spaces into plain ones.
    QString text = field->document()->toRawText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

} // namespace ReminderFields
