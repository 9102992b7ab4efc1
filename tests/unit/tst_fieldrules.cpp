/*
 * Checks the text rules for number fields and the sum of an hours and a minutes text, as plain
 * calls on strings with no window. Qt Test runs each checking slot once per row of the table built
 * by the slot of the same name ending in _data, and QFETCH picks the row's values by column name.
 * Two rules are also run on their own result, which has to come through them without a further
 * change or beep. The reminder total is compared as one whole number of minutes, with 0 for a
 * refusal.
 */
#include "shared/settings/settingscatalogue.h"
#include "shared/widgets/fieldrules.h"

#include <QTest>

// The rules of the number fields and the reminder interval, apart from the windows that apply
// them; the window tests keep one path through each window's wiring.
class tst_FieldRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void settled_data();
    void settled();
    void reminderField_data();
    void reminderField();
    void hourField_data();
    void hourField();
    void reminderMinutes_data();
    void reminderMinutes();
};

void tst_FieldRules::settled_data()
{
    // QFETCH in settled() looks columns up by name and type at run time, so a column renamed or
    // retyped here must be changed there as well.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("0 vanishes") << "0"
                                << "";
    QTest::newRow("00 vanishes") << "00"
                                 << "";
    // A negative zero counts as zero: neither the sign nor the digit may be left in the field.
    QTest::newRow("minus zero vanishes") << "-0"
                                         << "";
    QTest::newRow("leading zero goes") << "07"
                                       << "7";
    QTest::newRow("letter after a digit goes") << "7x"
                                               << "7";
    QTest::newRow("letters alone vanish") << "abc"
                                          << "";
    QTest::newRow("sign stays") << "-5"
                                << "-5";
    QTest::newRow("point first gets its zero") << ".5"
                                               << "0.5";
    QTest::newRow("trailing point goes") << "1."
                                         << "1";
    QTest::newRow("leading blank goes") << " 9"
                                        << "9";
    // The text is read as a number and written back in plain digits, so 1e1 turns into 10 instead
    // of losing its tail as 7x does.
    QTest::newRow("exponent is worked out") << "1e1"
                                            << "10";
    QTest::newRow("designer text with a line break") << "00\r\n"
                                                     << "";
}

void tst_FieldRules::settled()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Kept in a variable because the second check feeds this very result in again.
    const QString once = FieldRules::settled(text);
    QCOMPARE(once, expected);
    // Settled text settles on itself, or a field's nested rule would never stop rewriting.
    QCOMPARE(FieldRules::settled(once), once);
}

void tst_FieldRules::reminderField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("expected");
    // Too large a number is lowered to the maximum, not removed: 75 against 59 gives 59.
    QTest::newRow("75 minutes is 59") << "75" << 59 << "59";
    QTest::newRow("59 minutes stays") << "59" << 59 << "59";
    QTest::newRow("99 hours stays") << "99" << 99 << "99";
    // The comparison has to use the number, not the typed text: 060 is 60, one more than 59
    // allows, so the result is 59.
    QTest::newRow("a number above the maximum after settling") << "060" << 59 << "59";
    QTest::newRow("0 vanishes") << "0" << 59 << "";
    // Only the upper side is limited. A negative part passes here, and a total below one minute is
    // refused later by reminderMinutes().
    QTest::newRow("negative stays") << "-5" << 99 << "-5";
    QTest::newRow("fraction stays") << ".5" << 99 << "0.5";
}

void tst_FieldRules::reminderField()
{
    QFETCH(QString, text);
    QFETCH(int, maximum);
    QFETCH(QString, expected);
    QCOMPARE(FieldRules::reminderField(text, maximum), expected);
}

void tst_FieldRules::hourField_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("beep");
    // The limit is inclusive: 24 itself passes unchanged and without a beep.
    QTest::newRow("24 is the last hour") << "Morning"
                                         << "24"
                                         << "24" << false;
    // An hour above 24 is replaced by one that belongs to the setting, not lowered to 24: the same
    // 25 gives 8 for Morning and 20 for Night, and the beep reports the replacement.
    QTest::newRow("25 in Morning is 8") << "Morning"
                                        << "25"
                                        << "8" << true;
    QTest::newRow("25 in Night is 20") << "Night"
                                       << "25"
                                       << "20" << true;
    // The fraction counts in the comparison. Cut to its whole part, 24.5 would pass as 24; here it
    // becomes Midday's 12.
    QTest::newRow("a fraction past 24") << "Midday"
                                        << "24.5"
                                        << "12" << true;
    // A text that merely vanishes is no replacement by the setting's hour, so no beep is expected.
    QTest::newRow("0 vanishes, silently") << "Afternoon"
                                          << "0"
                                          << "" << false;
    QTest::newRow("negative stays") << "Morning"
                                    << "-5"
                                    << "-5" << false;
    QTest::newRow("letters vanish, silently") << "Night"
                                              << "x"
                                              << "" << false;
}

void tst_FieldRules::hourField()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, beep);
    // Night is what remains when no other name matches, so a new row must spell its key exactly
    // like one of the first three or it is tested as Night.
    const SettingKey& setting = key == u"Morning" ? Catalogue::Morning
        : key == u"Midday"                        ? Catalogue::Midday
        : key == u"Afternoon"                     ? Catalogue::Afternoon
                                                  : Catalogue::Night;
    const FieldRules::HourField rule = FieldRules::hourField(text, setting);
    QCOMPARE(rule.text, expected);
    QCOMPARE(rule.beep, beep);
    // What the rule wrote passes it again silently.
    QCOMPARE(FieldRules::hourField(rule.text, setting).beep, false);
}

void tst_FieldRules::reminderMinutes_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<int>("expected"); // 0: refused
    QTest::newRow("both empty") << ""
                                << "" << 0;
    QTest::newRow("both 0") << "0"
                            << "0" << 0;
    QTest::newRow("minutes alone") << ""
                                   << "5" << 5;
    QTest::newRow("hours alone") << "2"
                                 << "" << 120;
    QTest::newRow("hours and minutes") << "1"
                                       << "30" << 90;
    // 99 * 60 + 59 = 5999, from the highest values that the reminderField() rows let through for
    // hours and minutes.
    QTest::newRow("the largest the fields give") << "99"
                                                 << "59" << 5999;
    QTest::newRow("half an hour as a fraction") << "0.5"
                                                << "" << 30;
    // 0.5 lies midway between 0 and 1 and goes to the even 0, which is less than one minute and
    // therefore refused.
    QTest::newRow("half a minute rounds to even 0: refused") << ""
                                                             << "0.5" << 0;
    QTest::newRow("a minute and a half rounds to even 2") << ""
                                                          << "1.5" << 2;
    QTest::newRow("negative hours") << "-5"
                                    << "" << 0;
    // The limit applies to the sum, not to the parts: -60 + 59 = -1 is refused, while -60 + 61 = 1
    // in the next row is accepted.
    QTest::newRow("below a minute in all") << "-1"
                                           << "59" << 0;
    QTest::newRow("exactly a minute in all") << "-1"
                                             << "61" << 1;
    // 1e9 hours are 6e10 minutes, far above the 2147483647 a qint32 holds. The total must be
    // refused, not wrapped round to some other number.
    QTest::newRow("beyond 32 bits") << "1e9"
                                    << "" << 0;
}

void tst_FieldRules::reminderMinutes()
{
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(int, expected);
    // A refusal comes back as an empty optional; value_or() turns it into 0 so that one int column
    // serves both outcomes.
    const std::optional<qint32> total = FieldRules::reminderMinutes(hours, minutes);
    QCOMPARE(total.value_or(0), expected);
}

// Starts a QCoreApplication, so no display is needed. The include after it brings in the
// meta-object code, which a Q_OBJECT class declared in a .cpp file needs there.
QTEST_GUILESS_MAIN(tst_FieldRules)
#include "tst_fieldrules.moc"
