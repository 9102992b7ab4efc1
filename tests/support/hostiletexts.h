#pragma once

#include <QString>
#include <QTest>

// The texts an outside edit of the settings can leave where the program only ever writes numbers:
// one row each, in a column "text".
inline void addHostileTextRows()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "abc";
    QTest::newRow("empty") << "";
    QTest::newRow("huge") << "1e308";
    QTest::newRow("beyond double") << "1e999";
    QTest::newRow("negative") << "-7";
    QTest::newRow("fraction") << "0.5";
    QTest::newRow("list") << "1, 2";
    QTest::newRow("ten thousand characters") << QString(10000, u'x');
    QTest::newRow("ten thousand digits") << QString(10000, u'9');
}
