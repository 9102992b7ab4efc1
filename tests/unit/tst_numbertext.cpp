/*
 * Checks how numbers are read from text, written back as text and rounded. leadingNumber() takes
 * what it can from the front of a text and gives 0 when there is nothing, while strictNumber()
 * accepts the whole text or refuses it. The rounding is compared with the C library's nearbyint(),
 * including values far beyond 32 bits. The last test switches the process's numeric locale for the
 * length of one call, to show that the reading does not follow it.
 */
#include "shared/settings/numbertext.h"

#include <QTest>
#include <clocale>
#include <cmath>
#include <limits>

class tst_NumberText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leadingNumber_data();
    void leadingNumber();
    void plainText_data();
    void plainText();
    void strict_data();
    void strict();
    void roundHalfEven_data();
    void roundHalfEven();
    void whateverTheLocale_data();
    void whateverTheLocale();
};

void tst_NumberText::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("digits") << "59" << 59.0;
    QTest::newRow("leading zero") << "07" << 7.0;
    QTest::newRow("digit then letter") << "7a" << 7.0;
    QTest::newRow("leading blank") << " 9" << 9.0;
    // A blank between digits is skipped, not taken as the end of the number: 1 5 reads as 15.
    QTest::newRow("blank inside") << "1 5" << 15.0;
    QTest::newRow("minus") << "-5" << -5.0;
    QTest::newRow("plus") << "+5" << 5.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("trailing point") << "1." << 1.0;
    // The first character that cannot continue the number ends it, so .3 is dropped and 1.5
    // remains.
    QTest::newRow("second point stops") << "1.5.3" << 1.5;
    QTest::newRow("minus point") << "-.5" << -0.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("exponent upper, signed") << "25E-1" << 2.5;
    // An e counts as an exponent only if digits follow, with or without a sign between; otherwise
    // the number ends before it and 1e reads as 1.
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "2e+" << 2.0;
    QTest::newRow("comma is no point") << "1,5" << 1.0;
    // 1e999 is beyond the range of a double. The expected result is the largest finite value, not
    // infinity and not 0.
    QTest::newRow("overflow stays huge") << "1e999" << std::numeric_limits<double>::max();
    QTest::newRow("crlf after digits") << "00\r\n" << 0.0;
    QTest::newRow("fifteen digits") << "-123456789012345" << -123456789012345.0;
    // Twenty digits are more than a signed 64-bit integer can hold, so gathering the digits in one
    // would overflow.
    QTest::newRow("twenty digits") << "12345678901234567890" << 12345678901234567890.0;
    // Leading zeros must not use up any limit on digits: the 7 is the seventeenth character and
    // still counts.
    QTest::newRow("sixteen zeros then a digit") << "00000000000000007" << 7.0;
}

void tst_NumberText::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // The :: is needed: inside the class the plain name means the test slot, which hides the
    // function under test. The same goes for roundHalfEven().
    QCOMPARE(::leadingNumber(text), expected);
}

void tst_NumberText::plainText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 5.0 << "5";
    QTest::newRow("two digits") << 59.0 << "59";
    QTest::newRow("fraction") << 0.5 << "0.5";
    QTest::newRow("negative") << -5.0 << "-5";
    // Zero is written without a sign, although the double still carries one.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("colour") << 16777215.0 << "16777215";
    // The sum is 0.30000000000000004 when written with all its digits; the text has to round that
    // tail away and show 0.3.
    QTest::newRow("binary fraction noise") << 0.1 + 0.2 << "0.3";
    // Large values come out with an exponent in capitals and with a sign. leadingNumber() reads
    // that form too, which the round trip in plainText() depends on.
    QTest::newRow("large") << 1e20 << "1E+20";
}

void tst_NumberText::plainText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(plainNumberText(value), expected);
    // The reverse must read back what it wrote, or a field rule would never settle.
    QCOMPARE(::leadingNumber(plainNumberText(value)), ::leadingNumber(expected));
}

void tst_NumberText::strict_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // Rows that are not valid carry 0.0 only to fill the column; strict() compares the number just
    // for valid rows.
    QTest::addColumn<double>("expected");
    QTest::newRow("number") << "1500" << true << 1500.0;
    QTest::newRow("blanks around") << "  255 " << true << 255.0;
    QTest::newRow("fraction") << "1500.5" << true << 1500.5;
    // The difference from leadingNumber(), which would take 12 here: anything but blanks after the
    // number refuses the whole text.
    QTest::newRow("trailing letters") << "12abc" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("list text") << "1, 2" << false << 0.0;
}

void tst_NumberText::strict()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, expected);
    const std::optional<double> value = strictNumber(text);
    QCOMPARE(value.has_value(), valid);
    if (valid)
        QCOMPARE(*value, expected);
}

void tst_NumberText::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("half down to even") << 0.5 << 0;
    QTest::newRow("half up to even") << 1.5 << 2;
    QTest::newRow("two and a half") << 2.5 << 2;
    QTest::newRow("negative half") << -2.5 << -2;
    // -1.5 lies midway between -1 and -2 and goes to the even -2, away from zero; -0.5 goes to 0,
    // towards it. Ties follow evenness, not direction.
    QTest::newRow("negative half to odd's even neighbour") << -1.5 << -2;
    QTest::newRow("negative half to zero") << -0.5 << 0;
    QTest::newRow("above half") << 2.51 << 3;
    QTest::newRow("below negative half") << -2.51 << -3;
    // The largest double below one half: adding 0.5 and taking the floor would give 1.
    QTest::newRow("just below half") << 0.49999999999999994 << 0;
    QTest::newRow("whole") << -7.0 << -7;
}

void tst_NumberText::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    // value() throws on an empty optional, so a row outside the int32 range would end in an
    // exception instead of a comparison.
    QCOMPARE(roundToInt32(value).value(), expected);
    // nearbyint() follows the current rounding mode, which by default is to nearest with ties to
    // even, the very rule under test.
    QCOMPARE(::roundHalfEven(value), std::nearbyint(value));
    // 3e9 is above 2147483647, so the conversion must report that there is no result.
    QVERIFY(!roundToInt32(3e9).has_value());
    // Past the int32 range, where the whole part no longer fits a smaller integer either.
    for (const double big : { 4503599627370495.5, -4503599627370494.5, 9007199254740993.0, 1e300,
             -std::numeric_limits<double>::infinity() })
        QCOMPARE(::roundHalfEven(big), std::nearbyint(big));
    // NaN has no whole number to go to and must come out as NaN; it differs from itself under ==,
    // hence isnan().
    QVERIFY(std::isnan(::roundHalfEven(std::numeric_limits<double>::quiet_NaN())));
}

// The C library's number reading follows LC_NUMERIC; a stored or typed number must not.
void tst_NumberText::whateverTheLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    const double huge = std::numeric_limits<double>::max();
    // One locale with a decimal point and one with a decimal comma: the same text must give the
    // same number under both.
    for (const char* locale : { "en_US.UTF-8", "de_DE.UTF-8" }) {
        const QByteArray name(locale);
        QTest::newRow(name + ": overflow with a fraction") << name << "1.5e400" << huge;
        QTest::newRow(name + ": negative overflow") << name << "-2.5E+999" << -huge;
        // 0.001e-400 is 1e-403, below the smallest double above zero, so it becomes 0.
        QTest::newRow(name + ": underflow") << name << "0.001e-400" << 0.0;
        QTest::newRow(name + ": fraction with exponent") << name << "2.5e1" << 25.0;
        QTest::newRow(name + ": long fraction") << name << "3.14159265358979" << 3.14159265358979;
    }
}

void tst_NumberText::whateverTheLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);
    // Copied into a QByteArray at once, because the next setlocale() may overwrite the string that
    // this pointer leads to.
    const QByteArray before = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, locale.constData())) {
#ifdef Q_OS_WIN
        QSKIP("this C library has no locale of that name");
#else
        QFAIL("the test command installs the en_US and de_DE locales; this one is missing");
#endif
    }
    // Nothing is checked between here and the restoring call: a failed QCOMPARE returns at once
    // and would leave the changed locale to the tests that follow.
    const double value = ::leadingNumber(text);
    const QByteArray point = std::localeconv()->decimal_point;
    std::setlocale(LC_NUMERIC, before.constData());
    // Shows that the switch really took effect. With a point still in force, the German rows would
    // prove nothing.
    if (locale.startsWith("de_DE"))
        QCOMPARE(point, QByteArray(","));
    QCOMPARE(value, expected);
}

QTEST_GUILESS_MAIN(tst_NumberText)
#include "tst_numbertext.moc"
