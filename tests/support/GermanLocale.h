/*
 * Sets both the C library's numeric locale and Qt's default to German for each test, then restores
 * the saved C locale and gives Qt the C locale.
 */
#pragma once

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

// A user with a German locale, where the C library reads "1.5" as 1.
class GermanLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Copied, since the next setlocale call may overwrite the returned string.
        m_numeric = std::setlocale(LC_NUMERIC, nullptr);
        ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 is not installed";
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_DOUBLE_EQ(std::atof("1.5"), 1.0);
    }

    void TearDown() override
    {
        std::setlocale(LC_NUMERIC, m_numeric.c_str());
        QLocale::setDefault(QLocale::c());
    }

private:
    std::string m_numeric;
};
