/*
 * Checks mesh shapes and the groups that hold them: the list of unique sides, intersection,
 * transforms with their bounds, ownership and export to OBJ text. The box and quad helpers return
 * new shapes that nobody owns yet, so a test either wraps the result in a unique_ptr or gives it
 * to a group, which then deletes it.
 */
#include "CombinedShape.h"
#include "MeshShape.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

using namespace render;

namespace {

MeshShape* box(Ogre::Vector3 min, Ogre::Vector3 max)
{
    std::unique_ptr<Ogre::Vector3[]> v(new Ogre::Vector3[8]);
    // The bits of i choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is thus
    // (max.x, min.y, max.z).
    for (int i = 0; i < 8; ++i)
        v[i] = Ogre::Vector3(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z);
    // Two triangles per side of the box, wound so that their normals point outwards. The numbers
    // depend on the corner order above.
    const std::int32_t faces[36] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                    2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    std::unique_ptr<std::int32_t[]> idx(new std::int32_t[36]);
    std::copy(faces, faces + 36, idx.get());
    return new MeshShape(std::move(v), 8, std::move(idx), 36);
}

MeshShape* quad()
{
    std::unique_ptr<Ogre::Vector3[]> v(new Ogre::Vector3[4]{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    std::unique_ptr<std::int32_t[]> idx(new std::int32_t[6]{0, 1, 2, 0, 2, 3});
    return new MeshShape(std::move(v), 4, std::move(idx), 6);
}

std::string readFile(const QString& path)
{
    std::ifstream in(path.toStdString());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(Shape, EdgeListHoldsEverySideOnce)
{
    std::unique_ptr<MeshShape> q(quad());
    // The two triangles have six sides, but both use the diagonal 0-2, which leaves five.
    ASSERT_EQ(q->edgeCount(), 5u);
    const MeshShape::EdgePair expected[] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(q->edges()[i], expected[i]);

    // A box's twelve triangles: every side once, in the pairs' order.
    std::unique_ptr<MeshShape> b(box({0, 0, 0}, {1, 1, 1}));
    std::set<MeshShape::EdgePair> sides;
    for (std::uint32_t k = 0; k < b->mIndicesCount; k += 3)
        for (std::uint32_t j = 0; j < 3; ++j) {
            const std::int32_t from = b->mIndices[k + j];
            const std::int32_t to = b->mIndices[k + (j + 1) % 3];
            // Putting the lower index first makes both directions of a side the same pair, and the
            // set then drops repeats and sorts. The 36 triangle sides are each shared by two
            // triangles, so 18 pairs remain.
            sides.insert({std::min(from, to), std::max(from, to)});
        }
    EXPECT_EQ(std::vector<MeshShape::EdgePair>(b->edges(), b->edges() + b->edgeCount()),
              std::vector<MeshShape::EdgePair>(sides.begin(), sides.end()));

    std::unique_ptr<MeshShape> empty(new MeshShape(nullptr, 0, nullptr, 0));
    EXPECT_EQ(empty->edgeCount(), 0u);
    EXPECT_TRUE(empty->getBound().isNull());
}

TEST(Shape, IntersectionIsSideAgainstTriangle)
{
    std::unique_ptr<MeshShape> a(box({0, 0, 0}, {1, 1, 1}));
    std::unique_ptr<MeshShape> apart(box({1.01f, 0, 0}, {2.01f, 1, 1}));
    std::unique_ptr<MeshShape> crossing(box({0.5f, 0.25f, 0.25f}, {1.5f, 0.75f, 0.75f}));
    std::unique_ptr<MeshShape> big(box({-5, -5, -5}, {5, 5, 5}));
    CombinedShape group;
    group.pushBack(box({0, 0, 0}, {1, 1, 1}));

    EXPECT_FALSE(a->intersects(apart.get(), 0.5f)) << "the boxes are apart";
    // Even 100 does not bridge the gap of 0.01, so the second argument does not act as a reach
    // between shapes.
    EXPECT_FALSE(a->intersects(apart.get(), 100.0f));
    EXPECT_TRUE(crossing->intersects(a.get(), 0.0f));
    EXPECT_TRUE(crossing->intersects1(a.get()));
    EXPECT_FALSE(a->intersects(big.get(), 0.0f)) << "wholly inside without crossing";
    // The group holds a box identical to a, yet it is refused as the argument; below, as the
    // receiver, it passes the test on to its members.
    EXPECT_FALSE(a->intersects(&group, 0.0f)) << "only meshes are tested";
    std::unique_ptr<MeshShape> slab(box({-1, 0.4f, -1}, {2, 0.6f, 2}));
    EXPECT_TRUE(group.intersects(slab.get(), 0.0f)) << "the member's upright sides cross the slab";
    EXPECT_FALSE(CombinedShape().intersects(crossing.get(), 0.0f));
}

TEST(Shape, TransformsMoveTheVerticesAndTheBound)
{
    std::unique_ptr<Ogre::Vector3[]> v(new Ogre::Vector3[3]{{3, 1, 1}, {5.0005f, 1, 1}, {6, 1, 1}});
    std::unique_ptr<std::int32_t[]> idx(new std::int32_t[3]{0, 1, 2});
    MeshShape shape(std::move(v), 3, std::move(idx), 3);
    // Reading the bound before the move means that a stale stored value would show up in the check
    // after it.
    EXPECT_EQ(shape.getBound().getMaximum().x, 6.0f);
    shape.transform(Ogre::Vector3(-5, 0, 0), Ogre::Quaternion::IDENTITY);
    EXPECT_EQ(shape.mVertices[0].x, 0.0f);
    EXPECT_EQ(shape.mVertices[1].x, 0.0f) << "0.0005 is below the snap";
    EXPECT_EQ(shape.mVertices[2].x, 1.0f);
    EXPECT_EQ(shape.getBound().getMaximum().x, 1.0f);

    Ogre::Matrix4 projective = Ogre::Matrix4::IDENTITY;
    projective.setTrans(Ogre::Vector3(1, 2, 3));
    // The last matrix element becomes the divisor of the transformed position. Vertex 2 stands at
    // (1, 1, 1) after the first transform.
    projective[3][3] = 2.0f;
    shape.transform(projective);
    EXPECT_EQ(shape.mVertices[2], Ogre::Vector3(1, 1.5f, 2)) << "(1 + 1, 1 + 2, 1 + 3) / 2";
}

TEST(Shape, CombinedShapeNamesAndOwnsItsMembers)
{
    CombinedShape group;
    // These raw pointers serve for comparison only; once pushed or inserted, the shapes belong to
    // the group.
    MeshShape* first = box({0, 0, 0}, {1, 1, 1});
    MeshShape* second = box({2, 0, 0}, {3, 1, 1});
    group.pushBack(first, "edge0");
    group.pushBack(box({4, 0, 0}, {5, 1, 1}));
    // Inserting at 1 moves the unnamed box from index 1 to index 2.
    group.insertShape(second, 1, "edge1");
    EXPECT_EQ(group.size(), 3);
    EXPECT_EQ(group.getShape(1), second);
    EXPECT_EQ(group.getShapeByName("edge0"), first);
    EXPECT_EQ(group.getShapeByName("edge1"), second);
    EXPECT_EQ(group.getShapeByName("edge2"), nullptr);
    EXPECT_EQ(group.getShape(3), nullptr);
    EXPECT_EQ(group.getBound().getMinimum().x, 0.0f);
    EXPECT_EQ(group.getBound().getMaximum().x, 5.0f);

    // deleteShape takes the shape out of the list without destroying it, so the caller has to own
    // the result. The shape at index 1 moves to 0.
    std::unique_ptr<Shape> taken(group.deleteShape(0));
    EXPECT_EQ(taken.get(), first);
    EXPECT_EQ(group.size(), 2);
    EXPECT_EQ(group.getShapeByName("edge0"), nullptr) << "no name leads to a shape the list gave away";
    EXPECT_EQ(group.deleteShape(7), nullptr);

    group.transform(Ogre::Vector3(1, 0, 0), Ogre::Quaternion::IDENTITY);
    EXPECT_EQ(group.getBound().getMinimum().x, 3.0f);
    EXPECT_TRUE(CombinedShape().getBound().isNull());
}

TEST(Shape, ObjExportWritesOneFilePerMesh)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CombinedShape group;
    group.pushBack(quad(), "a");
    group.pushBack(new CombinedShape, "nested");
    group.pushBack(quad());
    group.toOBJFiles(folder.path().toStdString());

    // OBJ counts vertices from 1, so triangle 0, 1, 2 is written as 1, 2, 3. File numbers follow
    // the position in the group, and the nested group uses up number 1.
    EXPECT_EQ(readFile(folder.filePath("mesh0.obj")),
              "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n\nf 1// 2// 3//\nf 1// 3// 4//\n");
    EXPECT_FALSE(QFile::exists(folder.filePath("mesh1.obj"))) << "not a mesh";
    EXPECT_TRUE(QFile::exists(folder.filePath("mesh2.obj")));

    std::unique_ptr<MeshShape> lone(quad());
    lone->toOBJFile("/nonexistent-folder/x.obj"); // an unwritable file is skipped quietly
}
