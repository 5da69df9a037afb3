// A name far past its limit in a file the program exported itself is refused with a short box
// and a short log line: the refusal quotes the name's start and its length, never the whole.
#include "ExchangeFixture.h"

#include "ImportExport/ProjectExportImport.h"
#include "QuotedText.h"

#include <QFontMetrics>
#include <QMessageBox>

#include <algorithm>

using namespace exchange_test;

namespace {

// Far shorter than a value would make a box or a line; the refusal's own words fit easily.
constexpr int kShortText = 400;
// The widest a box may be on a small screen.
constexpr int kNarrowScreen = 1280;

// What the program logs while it lives.
struct LogCapture
{
    LogCapture()
    {
        lines().clear();
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            lines() << text;
        });
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
    static QStringList& lines()
    {
        static QStringList kept;
        return kept;
    }
    QtMessageHandler previous;
};

// A box wraps its text at blanks, so its widest word sets how wide the box must be.
int widestWord(const QString& text)
{
    const QFontMetrics metrics(QMessageBox().font());
    int widest = 0;
    for (const QString& word : text.split(QLatin1Char(' ')))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

struct LongName
{
    const char* name;
    ExchangeKind kind;
    const char* table;
    const char* column;
    int length;
};

class LongValueRefusal : public ExchangeTest, public ::testing::WithParamInterface<LongName>
{
protected:
    // The user's import of the file: the interactive one for a project, the library and the
    // materials import as their dialogs run them. What the user is told.
    QString importAsTheUser(const QString& file)
    {
        const LongName& row = GetParam();
        if (row.kind == ExchangeKind::Project) {
            m_prompt.fileToOpen = file;
            int project = -1;
            EXPECT_FALSE(ProjectExportImport::importProject(0, project, nullptr, m_prompt));
            return m_prompt.notes.empty() ? QString() : m_prompt.notes.back().text;
        }
        QString problem;
        EXPECT_FALSE(importExchangeFile(row.kind, file, problem));
        return problem;
    }
};

TEST_P(LongValueRefusal, IsRefusedNamingTheFieldAndTheLengthInAShortBoxAndLogLine)
{
    const LongName& row = GetParam();
    const QString file = filePath("long.db3");
    ASSERT_TRUE(exportExchangeFile(row.kind, file));
    ASSERT_TRUE(runIn(file, QString("UPDATE %1 SET %2 = ?").arg(row.table, row.column), {QString(row.length, 'K')}));
    const std::string before = everyApplicationRow();

    const LogCapture log;
    const QString told = importAsTheUser(file);

    EXPECT_TRUE(told.contains("\"long.db3\"")) << told.toStdString();
    EXPECT_TRUE(told.contains(QString("column \"%1\"").arg(row.column))) << told.toStdString();
    EXPECT_TRUE(told.contains(QString("(%1 characters)").arg(row.length))) << told.toStdString();
    EXPECT_LT(told.size(), kShortText) << told.left(kShortText).toStdString();
    EXPECT_LT(widestWord(told), kNarrowScreen) << told.toStdString();
    ASSERT_FALSE(LogCapture::lines().isEmpty()) << "the refusal is logged";
    for (const QString& line : LogCapture::lines())
        EXPECT_LT(line.size(), kShortText) << line.left(kShortText).toStdString();
    EXPECT_TRUE(everyApplicationRow() == before) << "the application database changed";
}

INSTANTIATE_TEST_SUITE_P(
    Files, LongValueRefusal,
    ::testing::Values(LongName{"ProjectName16MB", ExchangeKind::Project, "project", "project_project_name", 16 << 20},
                      LongName{"ProjectName1000", ExchangeKind::Project, "project", "project_project_name", 1000},
                      LongName{"BoardName16MB", ExchangeKind::Library, "board", "board_board_name", 16 << 20},
                      LongName{"MaterialName1000", ExchangeKind::Materials, "material", "material_name", 1000}),
    [](const auto& info) { return std::string(info.param.name); });

struct Quoting
{
    const char* name;
    QString value;
    QString quoted;
};

class QuotedValue : public ::testing::TestWithParam<Quoting>
{
};

TEST_P(QuotedValue, IsWholeWhenShortElseItsStartAndLength)
{
    EXPECT_EQ(QuotedText::quoted(GetParam().value).toStdString(), GetParam().quoted.toStdString());
}

const QString kLongest(QuotedText::kMaxShown, 'a');
const QChar kEllipsis(0x2026);
// A character outside the basic plane: two UTF-16 units, one character.
const QString kClef = QString::fromUcs4(U"\U0001D11E");
const QString kShown(QChar::ReplacementCharacter);

QString everyOpener()
{
    QString openers;
    for (const ushort u : {0x202A, 0x202B, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068})
        openers += QChar(u);
    return openers;
}

INSTANTIATE_TEST_SUITE_P(
    Values, QuotedValue,
    ::testing::Values(Quoting{"Short", "Kitchen", "\"Kitchen\""}, Quoting{"Empty", "", "\"\""},
                      Quoting{"AtTheLimit", kLongest, '"' + kLongest + '"'},
                      Quoting{"OneOver", kLongest + 'b',
                              '"' + kLongest.left(QuotedText::kMaxShown - 1) + kEllipsis + "\" (41 characters)"},
                      // Counted as characters, and never cut inside one.
                      Quoting{"PairsCountOnce", QString(QuotedText::kMaxShown - 2, 'a') + kClef + kClef,
                              '"' + QString(QuotedText::kMaxShown - 2, 'a') + kClef + kClef + '"'},
                      Quoting{"PairsAtTheLimit", QString(QuotedText::kMaxShown - 2, 'a') + kClef + kClef + 'x',
                              '"' + QString(QuotedText::kMaxShown - 2, 'a') + kClef + kEllipsis + "\" (41 characters)"},
                      Quoting{"ShownPartCountsCharacters", kClef.repeated(QuotedText::kMaxShown) + 'x',
                              '"' + kClef.repeated(QuotedText::kMaxShown - 1) + kEllipsis +
                                  "\" (41 characters)"},
                      // A value never starts a line of its own.
                      Quoting{"Controls", "a\nb\rc\td", "\"a" + kShown + "b" + kShown + "c" + kShown + "d\""},
                      Quoting{"LineAndParagraphSeparators", QString("a%1b%2c").arg(QChar(0x2028), QChar(0x2029)),
                              "\"a" + kShown + "b" + kShown + "c\""},
                      // Half a pair is one character, shown as a control is.
                      Quoting{"LoneHighSurrogate", QString("a%1b").arg(QChar(0xD834)), "\"a" + kShown + "b\""},
                      Quoting{"LoneLowSurrogate", QString("a%1b").arg(QChar(0xDD1E)), "\"a" + kShown + "b\""},
                      Quoting{"LoneSurrogatesCountOnce", QString(QuotedText::kMaxShown, QChar(0xDD1E)),
                              '"' + kShown.repeated(QuotedText::kMaxShown) + '"'},
                      Quoting{"LoneSurrogatesOver", QString(QuotedText::kMaxShown + 1, QChar(0xD834)),
                              '"' + kShown.repeated(QuotedText::kMaxShown - 1) + kEllipsis + "\" (41 characters)"},
                      // An override or isolate left open would turn the box's own words after the quote.
                      Quoting{"UnclosedRightToLeftOverride", QString("abc%1def").arg(QChar(0x202E)), "\"abc" + kShown + "def\""},
                      Quoting{"UnclosedRightToLeftIsolate", QString("abc%1def").arg(QChar(0x2067)), "\"abc" + kShown + "def\""},
                      Quoting{"EveryUnclosedOpener", everyOpener(), '"' + kShown.repeated(everyOpener().size()) + '"'},
                      Quoting{"ClosedOverrideStays", QString("a%1b%2c").arg(QChar(0x202E), QChar(0x202C)),
                              QString("\"a%1b%2c\"").arg(QChar(0x202E), QChar(0x202C))},
                      Quoting{"ClosedIsolateStays", QString("a%1b%2c").arg(QChar(0x2067), QChar(0x2069)),
                              QString("\"a%1b%2c\"").arg(QChar(0x2067), QChar(0x2069))},
                      Quoting{"CloserWithoutOpener", QString("a%1b%2c").arg(QChar(0x202C), QChar(0x2069)),
                              "\"a" + kShown + "b" + kShown + "c\""},
                      // The end of an isolate ends an override inside it, which was left open.
                      Quoting{"OverrideOpenInsideAnIsolate", QString("%1a%2b%3").arg(QChar(0x2066), QChar(0x202E), QChar(0x2069)),
                              QString("\"%1a%2b%3\"").arg(QChar(0x2066), kShown[0], QChar(0x2069))},
                      // An override closed only past the cut is open in what is shown.
                      Quoting{"OverrideClosedPastTheCut", QChar(0x202E) + QString(QuotedText::kMaxShown, 'a') + QChar(0x202C),
                              '"' + kShown + QString(QuotedText::kMaxShown - 2, 'a') + kEllipsis + "\" (42 characters)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
