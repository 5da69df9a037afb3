#pragma once

#include "Vec3.h"

#include <QDomElement>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <vector>
#include <QString>

class CAssembly;
class CBoard;

namespace CabinetBuilder {
class ParamGroup;
class ParamGroupList;
} // namespace CabinetBuilder

namespace CabinetBuilder::Private {

// Turns the transformation's result document into a new, unattached assembly, and records
// a show/hide parameter per structure and per board in the structure list. Its knowledge
// of the materials is taken once, when it is made.
class CWAProducerPrivate : public QObject
{
public:
    CWAProducerPrivate();

    // Null when the text is no well-formed document or lacks exactly one "assembly"
    // element. The export pass names parts by their readable names and leaves out the
    // boards hidden in the structure list. The caller owns the result.
    // Also null, with refusal() naming the element and the value, when a size or position is
    // not finite, a size negative, or either beyond the general sheet's largest size, and in
    // the export pass when a board that is shown came out with a size of 0; and when a board's
    // notch does not fit it.
    CAssembly* makeModelFromXMLString(const QString& xml, ParamGroupList& structure, bool exportPass);
    // Why the last result was refused; empty when it was not refused for its values.
    const QString& refusal() const { return m_refusal; }
    // Each board of the last result, as the user knows it: "the board \"Left side\"".
    const QHash<const CBoard*, QString>& boardLabels() const { return m_boardLabels; }
    // A length of the model's result as the user reads it, with its unit.
    static QString lengthText(double value);

    // A material id, or -1.
    int resolveMaterialTextureId(const QString& text);
    int defaultSolidLumber() const { return m_defaultSolidLumber; }
    int defaultSheetGoods() const { return m_defaultSheetGoods; }

private:
    void loadMaterials();
    bool isKnownMaterial(int id);
    int boardDefaultMaterial() const;
    // The default for a board of that thickness (in the project's unit): the board default
    // when it is as thick, else the first sheet goods and then the first solid lumber of that
    // thickness, else the board default all the same: a board always has a material, and the
    // optimizer tells the user its thickness differs from the sheet's.
    int defaultMaterialFor(double thickness) const;
    // The board's material, the default for its thickness when it names none it knows (with a
    // warning).
    int boardMaterial(const QDomElement& board, double thickness);
    // Size, place and name of an assembly, door or drawer.
    template <class TEntity>
    void placeFromElement(const QDomElement& element, TEntity& entity, const QString& name);
    void makeElementFromNode(const QDomElement& element, geometry::Vec3& dimensions, geometry::Vec3& coordinates);
    void refuseValue(const QDomElement& element, const char* name, double value, bool isSize);
    double getElementDimension(const QDomElement& element, const QString& name);
    double getElementLocation(const QDomElement& element, const QString& name);
    // The number the value element of the owner holds. Absent or empty is 0, a size never
    // given; any other text that is no number refuses the result, naming owner, element, text.
    double numberOf(const QDomElement& owner, const QString& name, const QDomElement& value);
    int countAllChildrenTagWithName(const QString& tag, const QDomElement& element);
    QList<QDomElement> findAllChildrenTagWithName(const QString& tag, const QDomElement& element);
    ParamGroup* createStructureGroup(const QDomElement& element, ParamGroupList& structure, const QString* name);
    QList<CBoard*> buildInBoards(const QDomElement& element, ParamGroup* group, bool exportPass);
    CBoard* buildBoard(const QDomElement& board, const QString& name);
    // The board's "notch" child, when it has one, cut out of its front lower corner; false with
    // the refusal when it does not fit the board.
    bool cutNotch(const QDomElement& element, CBoard& board);
    // The note a notched board carries into the cut list: the notch's two sizes in the board's
    // plane, in the project's unit, and its corner ("Notched 4\" high x 3\" deep at the lower
    // front corner").
    static QString notchNote(const CBoard& board, const geometry::Vec3& extents);
    template <class TFront>
    void buildFronts(const QDomElement& assembly, const QString& tag, ParamGroupList& structure, bool exportPass,
                     CAssembly& target);

    QHash<QString, int> m_materialsByName;
    QSet<int> m_materialIds;
    // Type and thickness (in millimetres) of each material loaded, in loading order.
    struct MaterialFacts
    {
        int id;
        int type;
        double millimetres;
    };
    std::vector<MaterialFacts> m_facts;
    int m_defaultSolidLumber = -1;
    int m_defaultSheetGoods = -1;
    QString m_refusal;
    // Each board built by the last call, as the user knows it (for the overlap refusal).
    QHash<const CBoard*, QString> m_boardLabels;
    // The size element and text of the element last read that gave a size too small to keep.
    QString m_roundedToZero;
};

} // namespace CabinetBuilder::Private
