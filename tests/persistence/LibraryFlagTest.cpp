// A flag code the library readers do not know loads nothing, answers false and says so in the
// log, whatever the build type.

#include "PersistenceTestSupport.h"

#include "Model/CBoard.h"
#include "Persistence/StandardLibrary.h"

#include <QtGlobal>

#include <cstdlib>
#include <string>
#include <vector>

using namespace persistence_test;

namespace {

// The warnings logged while it lives.
class LoggedWarnings
{
public:
    // The list is static and outlives the object, so it is emptied here; otherwise the warnings of
    // an earlier test case would be counted.
    LoggedWarnings() : m_previous(qInstallMessageHandler(&LoggedWarnings::handler)) { lines().clear(); }
    ~LoggedWarnings() { qInstallMessageHandler(m_previous); }

    static std::vector<std::string>& lines()
    {
        static std::vector<std::string> logged;
        return logged;
    }

private:
    // Static because Qt takes a plain function pointer, which is also why the list is reached
    // through a static function.
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            lines().push_back(message.toStdString());
    }

    QtMessageHandler m_previous;
};

struct UnsupportedFlag : DatabaseTest, ::testing::WithParamInterface<int>
{
};

} // namespace

TEST_P(UnsupportedFlag, LoadsNothingAndLogsIt)
{
    // Includes a row with 3, so that code 3 is refused although a board matches it.
    for (int standard : {0, 1, 2, 3, 4})
        ASSERT_TRUE(
            execute(QString("INSERT INTO board (board_board_name, board_standard) VALUES ('b%1', %1)").arg(standard)));
    EntityCollection<IBoard> boards;
    // Created after the inserts, so only warnings from the load are caught.
    LoggedWarnings warnings;

    EXPECT_FALSE(persistence::loadByStandardFlag(GetParam(), boards, false));

    EXPECT_EQ(boards.size(), 0);
    EXPECT_EQ(LoggedWarnings::lines(), std::vector<std::string>{"Flag isn't supported"});
}

INSTANTIATE_TEST_SUITE_P(Codes, UnsupportedFlag, ::testing::Values(-7, -2, 3, 5, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // A test name cannot hold a minus sign, so -7 becomes Minus7 and 3
                             // stays 3.
                             return (info.param < 0 ? "Minus" : "") + std::to_string(std::abs(info.param));
                         });
