// A failed comparison of Qt strings names the texts, not the bytes of the objects.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

TEST(QtPrinters, AFailedStringComparisonPrintsBothTexts)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringLiteral("no Edge1 within 3 s"), QString()),
                            "\"no Edge1 within 3 s\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QString(), QStringLiteral("Kü Schrank")), "Which is: <null>");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringLiteral("a"), QStringLiteral("Kü Schrank")), "\"Kü Schrank\"");
}

TEST(QtPrinters, AFailedListComparisonPrintsEachText)
{
    const QStringList shown{QStringLiteral("Base 600"), QString(), QStringLiteral("")};
    EXPECT_EQ(::testing::PrintToString(shown), "{\"Base 600\", <null>, \"\"}");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(shown, QStringList{QStringLiteral("Wall 400")}), "{\"Wall 400\"}");
}
