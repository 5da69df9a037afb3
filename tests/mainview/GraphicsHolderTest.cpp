/*
 * Exercises the registry that ties model identifiers to render objects, faces and holes, with
 * lookups in both directions. The tests work either on the shared GraphicsHolder::m_instance,
 * whose boards show up in the controller's board count, or on a local holder, which leaves that
 * count alone. The fixture follows the count through a signal, and probes that log their own
 * destruction show what the registry deletes and in which order. The shared instance outlives a
 * test, so whatever is registered there has to be taken out again.
 */
#include "EngineFixtures.h"
#include "../engine/RenderObjectProbe.h"

#include "Scene/GraphicsHolder.h"
#include "commands/CController.h"

#include "Assembly.h"
#include "Project.h"
#include "RoundHole.h"

#include <QObject>

#include <memory>

namespace {

// A render object of any kind, that tells when it is destroyed.
class KindProbe : public RenderObjectProbe
{
public:
    KindProbe(render::Object* parent, render::OgreEngine::ObjectType kind, std::vector<std::string>* gone,
              std::string name)
        : RenderObjectProbe(parent), kind(kind), gone(gone), name(std::move(name))
    {
    }
    // The names land in the shared vector in order of destruction, so the vector must outlive the
    // probe. A null vector turns the log off, as for the probes on the stack.
    ~KindProbe() override
    {
        if (gone)
            gone->push_back(name);
    }
    render::OgreEngine::ObjectType getType() const override { return kind; }

    render::OgreEngine::ObjectType kind;
    std::vector<std::string>* gone;
    std::string name;
};

class Registry : public HeadlessEngineTest
{
protected:
    void SetUp() override
    {
        HeadlessEngineTest::SetUp();
        // Connected before the zero change below, because boardCount is written from this signal
        // alone. start then takes the count as it stands after that change, and boards() is
        // relative to it.
        connection = QObject::connect(CController::getController(), &IController::boardCountChanged,
                                      [this](int count) { boardCount = count; });
        CController::getController()->changeBoardCount(0);
        start = boardCount;
    }
    void TearDown() override
    {
        // Null stands for the faces and attributes of all boards. Items are not cleared here, so a
        // test that registers items on the main instance removes them itself.
        GraphicsHolder::m_instance.clear_faces(nullptr);
        GraphicsHolder::m_instance.clear_attributes(nullptr);
        // The lambda captures this and the connection has no context object, so without the
        // disconnect the controller would go on calling into a destroyed fixture.
        QObject::disconnect(connection);
    }

    // Boards counted since the test began.
    int boards() const { return boardCount - start; }

    render::Project project;
    QMetaObject::Connection connection;
    int boardCount = 0;
    int start = 0;
};

const ItemIdentifier kAssembly(0, eAssemblyItem);
const ItemIdentifier kShelf(0, 1, eBoardInAssembly);
const ItemIdentifier kSide(0, 2, eBoardInAssembly);

// Builds a face identifier by appending the face's id to the board's ids: face 7 of kShelf has the
// ids of kShelf followed by 7. Type and item count are taken over from the board.
FaceIdentifier face(const ItemIdentifier& board, int id, int faceType)
{
    FaceIdentifier f;
    f.ids = board.ids;
    f.ids.push_back(id);
    f.type = board.type;
    f.itemCount = board.itemCount;
    f.faceType = faceType;
    f.faceCount = 1;
    return f;
}

TEST_F(Registry, RegistersBothDirectionsOrNeitherAndCountsEachBoardOnce)
{
    GraphicsHolder& main = GraphicsHolder::m_instance;
    KindProbe shelf(&project, render::OgreEngine::OT_BOARD, nullptr, "shelf");
    KindProbe other(&project, render::OgreEngine::OT_BOARD, nullptr, "other");
    main.insertItem(kShelf, &shelf);
    // This insert reuses a taken identifier and the next one a taken object. Both are refused
    // whole: other gets no identifier, kSide gets no object, and the board count rises by 1
    // instead of 3.
    main.insertItem(kShelf, &other);
    main.insertItem(kSide, &shelf);
    EXPECT_EQ(boards(), 1);
    EXPECT_EQ(main.getItem<render::Object>(kShelf), &shelf);
    EXPECT_EQ(main.getItem<render::Object>(kSide), nullptr);
    EXPECT_EQ(main.getItem<render::Assembly>(kShelf), nullptr) << "another render kind";
    ItemIdentifier found;
    EXPECT_FALSE(main.getItem(&other, found));
    ASSERT_TRUE(main.getItem(&shelf, found));
    EXPECT_EQ(found, kShelf);
    EXPECT_EQ(main.getItemId(kShelf), shelf.getId());

    // The probes live on the stack, so deleteItem may forget them but must not destroy them. The
    // second call finds nothing, returns false and leaves the count alone.
    EXPECT_TRUE(main.deleteItem(kShelf));
    EXPECT_FALSE(main.deleteItem(kShelf));
    EXPECT_EQ(boards(), 0);
    EXPECT_FALSE(main.getItem(&shelf, found));
}

TEST_F(Registry, AnIdentifierWithoutObjectIsForgottenButNotReportedAsDeleted)
{
    GraphicsHolder holder;
    // An identifier may be registered with a null object. Its render id then reads -1, the same
    // answer as after it is gone, and deleting it returns false although the entry is removed.
    holder.insertItem(kShelf, nullptr);
    EXPECT_EQ(holder.getItemId(kShelf), -1);
    EXPECT_FALSE(holder.deleteItem(kShelf));
    holder.insertItem(kShelf, nullptr);
    EXPECT_FALSE(holder.deleteItem(kSide));
    EXPECT_FALSE(holder.deleteItem(kShelf));
    EXPECT_EQ(holder.getItemId(kShelf), -1);
}

TEST_F(Registry, ClearingItemsDestroysContentsBeforeContainersAndKeepsTheProject)
{
    for (bool isMain : {true, false}) {
        SCOPED_TRACE(isMain ? "main" : "preview");
        GraphicsHolder preview;
        GraphicsHolder& holder = isMain ? GraphicsHolder::m_instance : preview;
        std::vector<std::string> gone;
        // Probes from the heap, since clear_items destroys the registered objects. The boards have
        // the assembly as parent and must go before it. The project is a fixture member, so the
        // registry may only forget it.
        auto* assembly = new KindProbe(&project, render::OgreEngine::OT_ASSEMBLY, &gone, "assembly");
        holder.insertItem(ItemIdentifier(eProjectItem, {}), &project);
        holder.insertItem(kAssembly, assembly);
        for (int i = 0; i < 3; ++i)
            holder.insertItem(ItemIdentifier(0, i, eBoardInAssembly),
                              new KindProbe(assembly, render::OgreEngine::OT_BOARD, &gone, "board"));
        // Three boards were registered, but a preview holder does not report them to the
        // controller.
        EXPECT_EQ(boards(), isMain ? 3 : 0);

        holder.clear_items();

        EXPECT_EQ(gone, (std::vector<std::string>{"board", "board", "board", "assembly"}));
        EXPECT_EQ(boards(), 0);
        ItemIdentifier found;
        EXPECT_FALSE(holder.getItem(&project, found));
        EXPECT_EQ(holder.getItemId(kAssembly), -1);
    }
}

TEST_F(Registry, FacesOfOneBoardGoWithoutTouchingAnother)
{
    GraphicsHolder holder;
    KindProbe shelf(&project, render::OgreEngine::OT_BOARD, nullptr, "shelf");
    KindProbe side(&project, render::OgreEngine::OT_BOARD, nullptr, "side");
    holder.insertFace(face(kShelf, 7, eEdge), &shelf, 0);
    holder.insertFace(face(kShelf, 8, eSurface), &shelf, 1);
    holder.insertFace(face(kSide, 9, eEdge), &side, 0);
    // Same render board, index and face type as the line before, so the key is taken: face 9 stays
    // and face 10 is ignored, as the lookup near the end shows.
    holder.insertFace(face(kSide, 10, eEdge), &side, 0);
    FaceIdentifier found;
    ASSERT_TRUE(holder.getFace(&shelf, 1, eSurface, found));
    EXPECT_EQ(found, face(kShelf, 8, eSurface));
    EXPECT_FALSE(holder.getFace(&shelf, 1, eEdge, found));

    // One kind of the board's faces goes, the other kind stays, and so does the face itself.
    holder.deleteFaces(&shelf, eEdge);
    EXPECT_FALSE(holder.getFace(&shelf, 0, eEdge, found));
    int index = -1;
    EXPECT_FALSE(holder.getFaceIndex(face(kShelf, 7, eEdge), index));
    ASSERT_TRUE(holder.getFace(&shelf, 1, eSurface, found));
    EXPECT_EQ(found, face(kShelf, 8, eSurface));
    holder.insertFace(face(kShelf, 7, eEdge), &shelf, 0);
    ASSERT_TRUE(holder.getFace(&shelf, 0, eEdge, found)) << "registered again once gone";

    holder.clear_faces(&shelf);
    EXPECT_FALSE(holder.getFace(&shelf, 0, eEdge, found));
    EXPECT_FALSE(holder.getFace(&shelf, 1, eSurface, found));
    ASSERT_TRUE(holder.getFace(&side, 0, eEdge, found));
    EXPECT_EQ(found, face(kSide, 9, eEdge)) << "a key registered already keeps its face";
    holder.clear_faces(nullptr);
    EXPECT_FALSE(holder.getFace(&side, 0, eEdge, found));
}

TEST_F(Registry, HolesGoBackToTheirCallerAndWithTheirBoard)
{
    GraphicsHolder holder;
    KindProbe shelf(&project, render::OgreEngine::OT_BOARD, nullptr, "shelf");
    holder.insertItem(kShelf, &shelf);
    render::RoundHole cup({0, 0, 0}, 35, 12);
    render::RoundHole dowel({0, 0, 0}, 8, 30);
    const FaceIdentifier top = face(kShelf, 8, eSurface);
    AttributeIdentifier cupId(&top);
    cupId.attributeType = eHoleInSurface;
    cupId.ids.push_back(1);
    // A copy of the cup's identifier with the last id changed from 1 to 2, so both holes lie on
    // the same face.
    AttributeIdentifier dowelId(cupId);
    dowelId.ids.back() = 2;
    holder.insertAttribute(cupId, &cup);
    holder.insertAttribute(dowelId, &dowel);
    EXPECT_EQ(holder.getAttribute(cupId), &cup);

    // The hole is handed back instead of destroyed, as ownership stays with the caller. A second
    // call has nothing to return and gives null.
    EXPECT_EQ(holder.deleteAttribute(cupId), &cup);
    AttributeIdentifier found;
    EXPECT_FALSE(holder.getAttribute(&cup, found));
    EXPECT_EQ(holder.deleteAttribute(cupId), nullptr);

    holder.clear_attributes(&shelf);
    EXPECT_EQ(holder.getAttribute(dowelId), nullptr);
    holder.deleteItem(kShelf);
}

} // namespace
