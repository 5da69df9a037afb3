// Text from outside reaches SQL only as bound values: a hostile name leaves every table standing.
#include "RepositoryTestSupport.h"

using namespace dal_test;

namespace
{
// Pasted into a quoted value list, the quote would end the text, the bracket the list and the
// semicolon the statement; DROP TABLE would then run and the dashes hide the rest. As a bound
// value it is just a name.
const std::string kHostile = "x'); DROP TABLE board; --";
const QString kHostileText = QString::fromStdString(kHostile);

class BoundParameterTest : public RepositoryTest
{
protected:
    // Sorted by name, so two calls can be compared directly.
    QStringList tables() const
    {
        QStringList names;
        QSqlQuery query = m_database->createQuery();
        query.exec("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (query.next())
            names << query.value(0).toString();
        return names;
    }
};
} // namespace

TEST_F(BoundParameterTest, AHostileNameThroughEveryTextTakingCallLeavesTheTablesIntact)
{
    const QStringList before = tables();
    // Makes sure the list was really read: two empty lists would also compare equal at the end.
    ASSERT_TRUE(before.contains("board"));
    IDatabase& db = *m_database;
    DalContext& c = *m_context;

    dal::CustomerInfoRow customer;
    customer.name = kHostile;
    ASSERT_TRUE(c.customerInfo().save(db, customer));
    dal::ProjectRow project;
    // The customer is saved first because its id is needed here and again in the uniqueness check.
    project.customerInfoId = customer.id;
    project.name = kHostile;
    ASSERT_TRUE(c.projects().save(db, project));
    dal::BoardRow board;
    board.assemblyId = 1;
    board.name = kHostile;
    board.notes = kHostile;
    ASSERT_TRUE(c.boards().save(db, board));
    dal::MaterialRow material;
    material.name = kHostile;
    ASSERT_TRUE(c.materials().insert(db, material));
    dal::TextureImageRow picture;
    picture.path = kHostileText;
    picture.hash = kHostileText;
    ASSERT_TRUE(c.textureImages().insert(db, picture));
    dal::JoineryRow joinery;
    joinery.name = kHostile;
    ASSERT_TRUE(c.joineries().save(db, joinery));

    // Reading takes the same text as a search value. The answer false means the stored name was
    // matched in full.
    EXPECT_FALSE(c.customerInfo().isNameUnique(db, 0, kHostileText));
    EXPECT_FALSE(c.projects().isNameUnique(db, customer.id, 0, kHostileText));
    std::vector<dal::MaterialRow> identical;
    ASSERT_TRUE(c.materials().getIdentical(db, material, identical));
    EXPECT_EQ(idsOf(identical), std::vector<int>{material.id});

    EXPECT_EQ(tables(), before);
    std::vector<dal::BoardRow> boards;
    ASSERT_TRUE(c.boards().getByAssemblyId(db, 1, {0, 0}, boards));
    ASSERT_EQ(boards.size(), 1u);
    // The name comes back character for character, neither escaped nor cut.
    EXPECT_EQ(boards.front().name, kHostile);
    std::map<int, std::string> names;
    ASSERT_TRUE(c.projects().getNames(db, names));
    EXPECT_EQ(names.at(project.id), kHostile);
    std::vector<dal::TextureImageRow> pictures;
    ASSERT_TRUE(c.textureImages().getAll(db, pictures));
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures.front().path, kHostileText);
}
