/*
 * Runs each seed through save, reload, save, edit, save, reload and save, comparing models by
 * canonicalDump() and database contents by storedRows(). One RandomProject both builds and edits,
 * so a failing seed repeats the whole sequence.
 */
#include "PersistenceTestSupport.h"
#include "ProjectFixture.h"
#include "RandomProject.h"

#include "Model/CModel.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace persistence_test;

namespace {

// Random projects saved, reloaded, edited (deletes, inserts, renames), saved and reloaded again:
// every reload shows the model as saved, line ends measuring what they measured, and saving a
// reloaded project again writes the very same rows.
class SaveLoadProperty : public DatabaseTest, public ::testing::WithParamInterface<unsigned>
{
protected:
    // saveProject() takes a customer by reference, so an empty one stands in when the model has
    // none.
    bool save(CModel& model)
    {
        std::vector<std::string> messages;
        CCustomerInfo none;
        CCustomerInfo* customer = model.getCurrentCustomerInfo();
        return m_store->saveProject(customer ? *customer : none, *model.getCurrentProject(), messages);
    }

    // The load result comes back through the parameter so that the test can check it before using
    // the model.
    std::unique_ptr<CModel> reload(int projectId, ModelLoadResult& result)
    {
        auto model = std::make_unique<CModel>();
        result = model->load(0, projectId);
        return model;
    }

    // A lost line end is reported once for its line.
    static int linesMeasuringNothing(const std::string& dump)
    {
        int lines = 0;
        std::size_t at = 0;
        // If the last line has no newline, end is npos: substr() stops at the end of the text and
        // the next find() ends the loop. A line with both ends lost counts once.
        while ((at = dump.find("    line", at)) != std::string::npos) {
            const std::size_t end = dump.find('\n', at);
            if (dump.substr(at, end - at).find("='nothing'") != std::string::npos)
                ++lines;
            at = end;
        }
        return lines;
    }
};

TEST_P(SaveLoadProperty, ReloadsShowWhatWasSavedAndSavingThemAgainChangesNoRow)
{
    RandomProject random(GetParam());
    CModel original;
    original.setCurrentProject(random.build().release());
    ASSERT_TRUE(save(original));
    const int projectId = original.getCurrentProject()->getId();
    const std::string firstRows = storedRows();

    ModelLoadResult result;
    std::unique_ptr<CModel> first = reload(projectId, result);
    ASSERT_TRUE(result.loaded()) << result.message;
    // Nothing has been deleted yet, so no line end may be reported as lost.
    EXPECT_TRUE(result.notes.empty());
    EXPECT_EQ(canonicalDump(*first->getCurrentProject()), canonicalDump(*original.getCurrentProject()));
    ASSERT_TRUE(save(*first));
    EXPECT_EQ(storedRows(), firstRows);

    random.edit(*first->getCurrentProject());
    ASSERT_TRUE(save(*first));
    // Rows and dump are taken before the second reload, as the state it must reproduce.
    const std::string editedRows = storedRows();
    const std::string edited = canonicalDump(*first->getCurrentProject());

    std::unique_ptr<CModel> second = reload(projectId, result);
    ASSERT_TRUE(result.loaded()) << result.message;
    EXPECT_EQ(canonicalDump(*second->getCurrentProject()), edited);
    EXPECT_EQ(static_cast<int>(result.notes.size()), linesMeasuringNothing(edited));

    ASSERT_TRUE(save(*second));
    EXPECT_EQ(storedRows(), editedRows);
}

// The end of the range is exclusive, so the seeds are 1 to 50.
INSTANTIATE_TEST_SUITE_P(Seeds, SaveLoadProperty, ::testing::Range(1u, 51u));

} // namespace
