#include "PersistenceTestSupport.h"
#include "ProjectFixture.h"
#include "RandomProject.h"

#include "Model/CModel.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sstream>

using namespace persistence_test;

namespace {

// Projects saved and loaded, every entity of the loaded tree against the tree a load gave when
// these files were kept: the stored fields, and what the load itself hands out (model ids,
// parents, the owners' ids, the order of children, the notes). PV_WRITE_LOADED keeps them anew.
struct LoadCase
{
    const char* name;
    unsigned seed; // 0: the fixture project with every stored kind
    bool slants;
    bool edited; // edited, saved and loaded once more
};

const LoadCase kCases[] = {
    {"fixture", 0, false, false},  {"random-2", 2, false, false}, {"random-7", 7, false, true},
    {"slanted-3", 3, true, false}, {"slanted-4", 4, true, true},
};

std::string treeOf(IEntity& root)
{
    std::ostringstream out;
    out.precision(17);
    const auto put = [&out](const IEntity& e) {
        const IEntity* parent = e.getParent();
        out << e.getType() << ':' << e.getTable() << " id=" << e.getId() << " model=" << e.modelId()
            << " parentId=" << e.getParentId() << " parent="
            << (parent ? std::to_string(parent->getType()) + ':' + std::to_string(parent->modelId()) : "none")
            << " name='" << e.getName() << "' at=" << e.getCoordinates().x << ',' << e.getCoordinates().y << ','
            << e.getCoordinates().z << " size=" << e.getDimensions().x << ',' << e.getDimensions().y << ','
            << e.getDimensions().z << " standard=" << e.getStandard() << " clone=" << e.isUnchangedClone() << '\n';
        return true;
    };
    put(root);
    root.forEachChild(put);
    return out.str();
}

class LoadedModel : public DatabaseTest, public ::testing::WithParamInterface<LoadCase>
{
protected:
    std::unique_ptr<CProject> build(const LoadCase& c)
    {
        if (c.seed == 0) {
            ProjectFixture fixture;
            return std::move(fixture.project);
        }
        m_random = std::make_unique<RandomProject>(c.seed, c.slants);
        return m_random->build();
    }

    bool save(CModel& model)
    {
        std::vector<std::string> messages;
        CCustomerInfo none;
        return m_store->saveProject(none, *model.getCurrentProject(), messages);
    }

    std::string loaded(int projectId)
    {
        CModel model;
        const ModelLoadResult result = model.load(0, projectId);
        std::string text = "outcome=" + std::to_string(result.outcome) + " message='" + result.message + "'\n";
        for (const std::string& note : result.notes)
            text += "note " + note + '\n';
        if (CProject* project = model.getCurrentProject())
            text += canonicalDump(*project) + treeOf(*project);
        return text;
    }

    std::unique_ptr<RandomProject> m_random;
};

TEST_P(LoadedModel, LoadsTheTreeItLoadedBefore)
{
    const LoadCase& c = GetParam();
    CModel original;
    original.setCurrentProject(build(c).release());
    ASSERT_TRUE(save(original));
    const int projectId = original.getCurrentProject()->getId();
    if (c.edited) {
        CModel reloaded;
        ASSERT_TRUE(reloaded.load(0, projectId).loaded());
        m_random->edit(*reloaded.getCurrentProject());
        ASSERT_TRUE(save(reloaded));
    }
    const std::string text = loaded(projectId);

    const QString path = QStringLiteral(PV_TEST_DATA_DIR "/fixtures/loaded-%1.txt").arg(c.name);
    if (qEnvironmentVariableIsSet("PV_WRITE_LOADED")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.data(), static_cast<qint64>(text.size()));
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(text, kept.readAll().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Projects, LoadedModel, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LoadCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 ch = ch == '-' ? '_' : ch;
                             return name;
                         });

} // namespace
