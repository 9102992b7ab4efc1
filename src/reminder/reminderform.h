#pragma once

#include "shared/widgets/updown.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// What the reminder alert and the custom reminder dialog share: a fixed dialog with a message
// field, an interval of hours and minutes (each a field, its spin control and its caption) and
// the sound check box, with the same rules and handlers. Each window places them as its design
// does and passes the texts, which it translates in its own name.
class ReminderForm : public QDialog {
    Q_OBJECT

public:
    void chkSound_Click();
    void txtHour_Change();
    void txtMinute_Change();
    void txtHour_GotFocus();
    void txtMinute_GotFocus();
    void txtMessage_GotFocus();

protected:
    ReminderForm();

    // Where the design puts the interval's controls in their parent, in twips; the captions'
    // places are their top left corners, for they are as large as their texts.
    struct IntervalLayout {
        QRect hour;
        QRect hourUpDown;
        QPoint hourCaption;
        QRect minute;
        QRect minuteUpDown;
        QPoint minuteCaption;
    };
    struct IntervalTexts {
        QString hourCaption;
        QString minuteCaption;
        QString hourName; // the fields' accessible names
        QString minuteName;
        QString fieldText; // what the fields hold before the first activation
    };
    void makeInterval(QWidget* parent, const IntervalLayout& layout, const IntervalTexts& texts);
    void makeSoundBox(QWidget* parent, QRect twips, const QString& caption);
    // Once the message field, the interval and the sound box exist: the fields' rules, the
    // selection on focus and the sound box's handler.
    void connectShared();

    // The controls; tests find them by object name.
    QPlainTextEdit* txtMessage = nullptr;
    QLineEdit* txtHour = nullptr;
    UpDown* UpDownHour = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtMinute = nullptr;
    UpDown* UpDownMinute = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* chkSound = nullptr;
};
