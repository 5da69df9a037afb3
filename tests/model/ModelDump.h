/*
 * Turns an entity tree into text, so that two trees can be compared as plain strings. The static
 * entry point makes a fresh dumper, hands it the root at depth 0 and returns the collected text. A
 * dispatcher picks the fields to write by the runtime type of the entity, then goes through its
 * collections with a helper that calls the dispatcher again one level deeper. Boards branch off
 * into their points, edges, surfaces and holes. All of these append to one shared stream, so the
 * order of the calls is the order of the lines.
 */
#pragma once

// A canonical text dump of a whole entity tree: one line per entity, depth first, with its
// kind, model id and the fields that a clone, a mirror or a turn must carry. Database ids
// are left out, so a clone without ids dumps the same as its source; an unused tangent is
// left out too, since a mirror leaves whatever value it held there.

#include "Model/CProject.h"
#include "Model/CDimensionDrawing.h"
#include "Model/HoleType.h"
#include "Model/eContouringType.h"
#include "Model/eJoineryType.h"

#include <iomanip>
#include <sstream>
#include <string>

class ModelDump
{
public:
    // The root starts at depth 0 wherever it sits in its own tree, so a single wall or board can
    // be dumped and compared by itself.
    static std::string of(const IEntity& entity)
    {
        ModelDump dump;
        dump.entity(entity, 0);
        return dump.m_out.str();
    }

    // Twelve significant digits absorb the rounding noise of repeated transforms: 0.1 + 0.2 gives
    // 0.3. Negative zero also compares equal to 0.0, so a coordinate that comes back as -0.0
    // prints 0 and not -0. The separate stream keeps the precision setting out of m_out.
    static std::string num(double v)
    {
        std::ostringstream out;
        out << std::setprecision(12) << (v == 0.0 ? 0.0 : v);
        return out.str();
    }

    static std::string vec(const geometry::Vec3& v)
    {
        return "(" + num(v.x) + "," + num(v.y) + "," + num(v.z) + ")";
    }

private:
    // Writes only the indent, two spaces a level, and returns the stream for the rest of the line.
    // The depth must not be negative, since the cast would make a huge length of it.
    std::ostream& line(int depth)
    {
        return m_out << std::string(static_cast<std::size_t>(depth) * 2, ' ');
    }

    // Leaves the line open: the caller adds its own fields and the line break.
    void box(const IEntity& e)
    {
        m_out << " m" << e.modelId() << " \"" << e.getName() << "\" at " << vec(e.getCoordinates()) << " size "
              << vec(e.getDimensions());
    }

    // Forms the recursion together with entity(). Lines come out in the order in which
    // liveElements() yields them, so the same children in another order give a different dump.
    template <class T>
    void children(const EntityCollection<T>& collection, int depth)
    {
        for (const auto& entry : collection.liveElements())
            entity(*entry.second, depth);
    }

    // The first cast that succeeds decides the branch, so a type derived from one of these would
    // have to be tested before its base. A branch ends its own line before it descends, or the
    // first child would run on into it.
    void entity(const IEntity& e, int depth)
    {
        if (const auto* p = dynamic_cast<const CProject*>(&e)) {
            line(depth) << "project";
            box(e);
            m_out << " units " << p->getUnits() << "\n";
            children(p->assemblies(), depth + 1);
            children(p->walls(), depth + 1);
            children(p->dimensionDrawings(), depth + 1);
        } else if (const auto* a = dynamic_cast<const CAssembly*>(&e)) {
            line(depth) << "assembly";
            box(e);
            m_out << " rot " << num(a->getRotAngleZ()) << "\n";
            children(a->boards(), depth + 1);
            children(a->doors(), depth + 1);
            children(a->drawers(), depth + 1);
            children(a->hardwareItems(), depth + 1);
            children(a->dimensionDrawings(), depth + 1);
        } else if (const auto* d = dynamic_cast<const CDoor*>(&e)) {
            line(depth) << "door";
            box(e);
            m_out << "\n";
            children(d->boards(), depth + 1);
            children(d->hardwareItems(), depth + 1);
        } else if (const auto* r = dynamic_cast<const CDrawer*>(&e)) {
            line(depth) << "drawer";
            box(e);
            m_out << "\n";
            children(r->boards(), depth + 1);
            children(r->hardwareItems(), depth + 1);
        } else if (const auto* h = dynamic_cast<const CHardware*>(&e)) {
            line(depth) << "hardware";
            box(e);
            m_out << "\n";
            children(h->boards(), depth + 1);
        } else if (const auto* b = dynamic_cast<const CBoard*>(&e)) {
            board(*b, depth);
        } else if (const auto* w = dynamic_cast<const CWall*>(&e)) {
            // The wall notes are not written, so a test that needs them has to compare them
            // separately.
            line(depth) << "wall m" << w->modelId() << " " << w->getWallName() << " (" << num(w->getStartPointX())
                        << "," << num(w->getStartPointY()) << ")-(" << num(w->getEndPointX()) << ","
                        << num(w->getEndPointY()) << ")\n";
        } else if (const auto* g = dynamic_cast<const CDimensionDrawing*>(&e)) {
            line(depth) << "drawing m" << g->modelId() << " \"" << g->getName() << "\" view " << g->getViewNumber()
                        << "/" << g->getViewType() << " owner " << QString(g->itemIdentifier()).toStdString() << "\n";
            children(g->dimensionLines(), depth + 1);
        } else if (const auto* l = dynamic_cast<const CDimensionLine*>(&e)) {
            // The value left in vertex is not used; the vertex numbers printed below come from the
            // line's own getters. The unique_ptrs take over the identifiers that the conversions
            // return.
            int vertex = 0;
            std::unique_ptr<ItemIdentifier> start(l->convertStartPoint(vertex));
            std::unique_ptr<ItemIdentifier> end(l->convertEndPoint(vertex));
            line(depth) << "line m" << l->modelId() << " " << QString(*start).toStdString() << " v"
                        << l->getStartVertexId() << " - " << QString(*end).toStdString() << " v" << l->getEndVertexId()
                        << " carry " << num(l->getCarryOver()) << "\n";
        } else {
            // An entity that matches no cast above gives just its type number, so two different
            // ones of the same type dump alike.
            line(depth) << "entity type " << e.getType() << "\n";
        }
    }

    // The colour is written with its alpha channel, so a change of transparency alone also changes
    // the dump.
    void board(const CBoard& b, int depth)
    {
        line(depth) << "board";
        box(b);
        m_out << " tex" << b.getTextureId() << " colour" << b.getColor().name(QColor::HexArgb).toStdString() << " t" << b.getBoardThicknessDirection() << " grain" << b.getBoardGrainDirection() << " turns"
              << b.getQuarterTurns() << "\n";
        if (const CSlantingData* s = b.getSlantingData())
            line(depth + 1) << "slant side " << s->getIndexSide() << " h" << num(s->getHorizontalOffset()) << " v"
                            << num(s->getVerticalOffset()) << "\n";
        for (const auto& entry : b.controlPoints().liveElements()) {
            const IControlPoint& p = *entry.second;
            line(depth + 1) << "point m" << entry.first << " (" << num(p.getLocationX()) << ","
                            << num(p.getLocationY()) << ")";
            // The two flags are independent. On the fixture's curved top edge, which runs from
            // point 2 to point 3, point 2 prints t2 and point 3 prints t1.
            if (p.getIsPrevSpline())
                m_out << " t1(" << num(p.getTangent1X()) << "," << num(p.getTangent1Y()) << ")";
            if (p.getIsSpline())
                m_out << " t2(" << num(p.getTangent2X()) << "," << num(p.getTangent2Y()) << ")";
            m_out << "\n";
        }
        // Edges go by index and not by id, so a transform that reorders the outline shows up as
        // moved lines.
        for (int i = 0; i < b.edgeOrderCount(); ++i)
            edge(b, *b.getEdgeByIndex(i), depth + 1);
        for (const auto& entry : b.surfaces().liveElements()) {
            line(depth + 1) << "surface m" << entry.first << "\n";
            holes(static_cast<const CSurface&>(*entry.second).getHoles(), depth + 2);
        }
        children(b.dimensionDrawings(), depth + 1);
    }

    void edge(const CBoard& b, const CEdge& e, int depth)
    {
        // Prints the id of an end point only if the board's own lookup of that id returns the very
        // same object, else -9. A cloned edge that still referred to point 2 of the source board
        // would thus print -9, where the bare id would look right. A null pointer gives -9 too.
        const auto point = [&b](const CControlPoint* p) {
            return p && b.getControlPointByID(p->modelId()) == p ? p->modelId() : -9;
        };
        line(depth) << "edge m" << e.modelId() << " from " << point(e.startPoint()) << " to " << point(e.endPoint())
                    << "\n";
        if (const CJoinery* j = e.joinery())
            line(depth + 1) << "joinery " << JoineryType2String(j->getJoineryType()) << " " << list(j->getDimension())
                            << " off " << num(j->getOffset()) << " v " << num(j->getVOffset()) << "\n";
        if (const CContouring* c = e.contouring())
            line(depth + 1) << "profile " << ContouringType2String(c->getContouringType()) << " "
                            << list(c->getDimension()) << " off " << num(c->getOffset()) << " flip "
                            << c->getIsFlippedX() << "\n";
        if (const CEdging* g = e.edging())
            line(depth + 1) << "edging mat" << g->getMaterialId() << " " << num(g->getShortensBy()) << "\n";
        holes(e.getHoles(), depth + 1);
    }

    void holes(const EntityCollection<IHole>& holes, int depth)
    {
        for (const auto& entry : holes.liveElements()) {
            const IHole& h = *entry.second;
            line(depth) << "hole m" << entry.first << " " << h.getHoleName() << " " << HoleType2String(h.getHoleType())
                        << " " << vec(h.getCoordinates()) << " " << vec(h.getDimensions()) << " d"
                        << num(h.getDepthVal()) << " side " << h.getSurfaces() << "\n";
            // The cast is unchecked: it relies on the collection holding CHole objects only.
            if (const CContouring* c = static_cast<const CHole&>(h).contouring())
                line(depth + 1) << "wall " << ContouringType2String(c->getContouringType()) << " "
                                << list(c->getDimension()) << "\n";
        }
    }

    // Ends each value with a semicolon, so {8, 5, 4} gives "8;5;4;" and an empty list gives an
    // empty text.
    static std::string list(const std::vector<double>& values)
    {
        std::string text;
        for (double v : values)
            text += num(v) + ";";
        return text;
    }

    std::ostringstream m_out;
};
