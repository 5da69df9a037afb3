/*
 * Builds a CAssembly from the XML result of a cabinet computation: the cabinet's own boards first,
 * then its doors and drawers, which hold boards of their own. Each part is read in the model's
 * order of height, width and depth, then checked, given a material and, where asked for, notched.
 * The first problem met is kept in m_refusal; the walk still goes on to the end, and the finished
 * model is then dropped. The ParamGroupList is shared between passes: a pass adds a switch for
 * each board it builds, and an export pass reads those switches to leave hidden boards out.
 */
#include "CWAProducerPrivate.h"

#include "CabinetWizard/CWASettings.h"
#include "CabinetWizard/XSLUtils/CWAWizardTexts.h"
#include "CabinetWizard/XSLUtils/ParamGroupList.h"
#include "CabinetWizard/XSLUtils/Private/BoardNotch.h"

#include "Model/BoardPlaneAxes.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CMaterial.h"
#include "Model/EntityCollection.h"
#include "Model/LengthUnits.h"
#include "Model/eUnits.h"
#include "Persistence/MaterialPersistence.h"
#include "Utils/BoundedXmlReader.h"
#include "Utilities/FractionEntry.h"
#include "Utils/EditLimits.h"
#include "QuotedText.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomDocument>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace CabinetBuilder::Private {
namespace {

// Compared with a material's texture type. A material of another type is never picked as a
// default; a board gets it only by its name or id.
constexpr int kSolidLumber = 0;
constexpr int kSheetGoods = 1;
// In the project's length unit: the optimizer lays a board only on a sheet this close to its
// thickness.
constexpr double kThicknessTolerance = 0.001;
constexpr float kStructureParameterOrder = -1.0f;

// The general sheet's largest size; no size or position of a cabinet goes beyond it.
constexpr double kMaxLength = EditLimits::kLargestLength;
// Far above any cabinet's result; deeper or larger documents are refused before the DOM.
constexpr qint64 kMaxResultBytes = 4 << 20;

// XPath writes its non-finite numbers as NaN, Infinity and -Infinity.
std::optional<double> numberIn(const QString& text)
{
    // The non-finite words count as numbers here, so that valueProblem can say a size cannot be
    // computed instead of numberOf calling the text not a number.
    if (text == QLatin1String("NaN"))
        return qQNaN();
    if (text == QLatin1String("Infinity"))
        return qInf();
    if (text == QLatin1String("-Infinity"))
        return -qInf();
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// The context must stay the one used in the QT_TRANSLATE_NOOP tables below, or their texts are not
// found when they are looked up.
QString translated(const char* text) { return QCoreApplication::translate("CWAProducer", text); }

// What a notch's extent along each of the model's axes (height, width, depth) is called, and the
// side of the board it is cut from.
const char* const kNotchExtents[] = {QT_TRANSLATE_NOOP("CWAProducer", "high"), QT_TRANSLATE_NOOP("CWAProducer", "wide"),
                                     QT_TRANSLATE_NOOP("CWAProducer", "deep")};
const char* const kNotchCorners[] = {QT_TRANSLATE_NOOP("CWAProducer", "lower"),
                                     QT_TRANSLATE_NOOP("CWAProducer", "left"),
                                     QT_TRANSLATE_NOOP("CWAProducer", "front")};

// The part as the user knows it: the cabinet itself, or a part by its readable name.
QString elementLabel(const QDomElement& element)
{
    if (element.tagName() == QLatin1String("assembly"))
        return translated("the cabinet");
    QString name = element.attribute("readable_name");
    if (name.isEmpty())
        name = element.attribute("name");
    // Both texts go in through one arg() call, so a "%1" or "%2" inside a part's name is not
    // replaced in its turn.
    return name.isEmpty() ? translated("a %1").arg(QuotedText::shortened(element.tagName()))
                          : translated("the %1 %2").arg(QuotedText::shortened(element.tagName()), QuotedText::quoted(name));
}

// How a size reads after "would be <length>".
QString extentWord(const QString& size)
{
    if (size == QLatin1String("width"))
        return translated("wide");
    if (size == QLatin1String("height"))
        return translated("high");
    return translated("deep");
}

// Why a size or a position is unusable, in words of the part; empty when it is usable.
QString valueProblem(const QDomElement& element, const QString& name, double value, bool isSize)
{
    const QString part = elementLabel(element);
    // Must come before the comparisons: NaN fails each of them and would be reported as too large.
    // Of the finite values, a negative size is refused, but a negative position is allowed down to
    // -kMaxLength. A size of 0 passes here and is dealt with in buildBoard.
    if (!std::isfinite(value))
        return isSize ? translated("the %1 of %2 cannot be computed").arg(name, part)
                      : translated("the place of %1 cannot be computed").arg(part);
    const QString length = CWAProducerPrivate::lengthText(value);
    if (isSize && value < 0)
        return translated("%1 would be %2 %3").arg(part, length, extentWord(name));
    if (std::fabs(value) <= kMaxLength)
        return QString();
    const QString largest = CWAProducerPrivate::lengthText(kMaxLength);
    return isSize ? translated("%1 would be %2 %3, more than the largest length of %4")
                        .arg(part, length, extentWord(name), largest)
                  : translated("%1 would stand %2 from the %3, farther than the largest length of %4")
                        .arg(part, length, name, largest);
}

// The exact comparison is enough, because getElementDimension has already turned sizes too small
// to keep into exactly 0.0, and a missing size reads as 0.0 too.
bool hasZeroSide(const geometry::Vec3& size) { return size.x == 0.0 || size.y == 0.0 || size.z == 0.0; }

QString textOf(const QDomElement& parent, const QString& tag)
{
    // A missing child is a null element with empty text, so axisOf then finds no axis and the
    // board keeps the direction it was made with.
    return parent.firstChildElement(tag).text();
}

struct AxisLetter
{
    const char* letter;
    eDimensionNames axis;
};
// The result document's axes: x width, y height, z depth.
constexpr AxisLetter kOrientations[] = {{"h", eHeight}, {"v", eWidth}, {"f", eDepth}};
// These letters follow the result document's axes, not the model's order: "x" is the width, which
// the model keeps in the y of a Vec3.
constexpr AxisLetter kGrains[] = {{"x", eWidth}, {"y", eHeight}, {"z", eDepth}};

// Letters compare exactly; any other text names no axis.
eDimensionNames axisOf(const QString& text, const AxisLetter (&letters)[3])
{
    for (const AxisLetter& letter : letters)
        if (text == QLatin1String(letter.letter))
            return letter.axis;
    return eNoDimension;
}

// A door or drawer with an "enabled" element is built only when it reads a non-zero integer.
bool isEnabled(const QDomElement& element)
{
    const QDomElement enabled = element.firstChildElement("enabled");
    if (enabled.isNull())
        return true;
    // An element that is there but empty, or reads "true" or "1.0", is not an integer and leaves
    // the front out, whereas a missing element lets it be built.
    bool ok = false;
    const int value = enabled.text().toInt(&ok, 10);
    return ok && value != 0;
}

QString partName(const QDomElement& element, bool exportPass, const QString& fallback)
{
    // The fallback stands in only for a missing attribute; one that is present but empty gives an
    // empty name.
    return element.attribute(exportPass ? "readable_name" : "name", fallback);
}

void insertInto(CBoardMixinCollection& owner, const QList<CBoard*>& boards)
{
    for (CBoard* board : boards)
        owner.insertBoard(board, -1);
}

// One overload for each kind of front lets the buildFronts template serve both.
void insertFront(CAssembly& assembly, CDoor* door)
{
    assembly.insertDoor(door, -1);
}

void insertFront(CAssembly& assembly, CDrawer* drawer)
{
    assembly.insertDrawer(drawer, -1);
}

} // namespace

CWAProducerPrivate::CWAProducerPrivate()
{
    loadMaterials();
}

void CWAProducerPrivate::loadMaterials()
{
    EntityCollection<IMaterial> materials;
    persistence::loadAllMaterials(materials);
    const std::vector<IMaterial*> all = materials.toStdVector();
    // The members take copies of ids and numbers, so no material pointer is needed once this
    // method ends.
    for (const IMaterial* material : all) {
        m_materialIds.insert(material->getId());
        // Thicknesses are kept in millimetres whatever unit the material has, so that
        // defaultMaterialFor can compare them directly.
        m_facts.push_back({material->getId(), material->getTextureType(),
                           LengthUnits::convert(material->thickness(), static_cast<eUnits>(material->units()),
                                                eUnits::eMetric)});
        const QString key = QString::fromStdString(material->getName()).trimmed().toLower();
        // Of several materials whose names differ only in case or outer spaces, the first one
        // loaded answers to the name.
        if (!key.isEmpty() && !m_materialsByName.contains(key))
            m_materialsByName.insert(key, material->getId());
    }
    for (const IMaterial* material : all) {
        if (m_defaultSolidLumber >= 0 && m_defaultSheetGoods >= 0)
            break;
        if (material->getName() == "Hickory" && material->getTextureType() == kSolidLumber)
            m_defaultSolidLumber = material->getId();
        else if (material->getName() == "Ash Light" && material->getTextureType() == kSheetGoods)
            m_defaultSheetGoods = material->getId();
    }
    // Fills whichever default the named woods left open with the first material of that type. With
    // none of the type the default stays negative, which callers read as "no material".
    for (const IMaterial* material : all) {
        if (m_defaultSolidLumber < 0 && material->getTextureType() == kSolidLumber)
            m_defaultSolidLumber = material->getId();
        if (m_defaultSheetGoods < 0 && material->getTextureType() == kSheetGoods)
            m_defaultSheetGoods = material->getId();
    }
}

bool CWAProducerPrivate::isKnownMaterial(int id)
{
    if (m_materialIds.contains(id))
        return true;
    // Materials added since the builder was made are asked of the database.
    bool ok = false;
    const std::unique_ptr<CMaterial> material = persistence::loadMaterialById(id, ok);
    if (!ok || !material)
        return false;
    // Only ids that were found are remembered; an unknown one is asked of the database again each
    // time, so a material added later is still recognised.
    m_materialIds.insert(id);
    return true;
}

int CWAProducerPrivate::boardDefaultMaterial() const
{
    return m_defaultSheetGoods >= 0 ? m_defaultSheetGoods : m_defaultSolidLumber;
}

// Picks the material of a board that names none. The general default wins when its thickness fits,
// then the first fitting sheet, then the first fitting lumber. When nothing fits, the general
// default is returned all the same, so the result may differ from the board in thickness, and it
// is negative when there is no default at all.
int CWAProducerPrivate::defaultMaterialFor(double thickness) const
{
    const eUnits units = CWASettings::instance().useMetricUnits() ? eUnits::eMetric : eUnits::eImperial;
    const double millimetres = LengthUnits::convert(thickness, units, eUnits::eMetric);
    // The tolerance is converted along with the thickness. In an imperial project 0.75 becomes
    // 19.05 mm with a tolerance of 0.0254 mm, so a sheet of 19 mm, 0.05 mm off, does not match.
    const double tolerance = LengthUnits::convert(kThicknessTolerance, units, eUnits::eMetric);
    const auto asThick = [&](const MaterialFacts& facts) { return std::fabs(facts.millimetres - millimetres) <= tolerance; };
    const auto factsOf = [this](int id) {
        return std::find_if(m_facts.begin(), m_facts.end(), [id](const MaterialFacts& f) { return f.id == id; });
    };
    const int preferred = boardDefaultMaterial();
    const auto known = factsOf(preferred);
    if (known != m_facts.end() && asThick(*known))
        return preferred;
    for (int type : {kSheetGoods, kSolidLumber})
        for (const MaterialFacts& facts : m_facts)
            if (facts.type == type && asThick(facts))
                return facts.id;
    return preferred;
}

// Tries the words for a kind first, then a material's name, then an id, so a material named "12"
// is found before the one with id 12. Returns -1 for empty or unknown text; a kind without a
// default gives a negative value as well.
int CWAProducerPrivate::resolveMaterialTextureId(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return -1;
    const QString key = trimmed.toLower();
    if (key == "sheet" || key == "sheetgoods" || key == "sheet_goods")
        return m_defaultSheetGoods;
    if (key == "lumber" || key == "solid_lumber" || key == "solidlumber")
        return m_defaultSolidLumber;
    const auto named = m_materialsByName.constFind(key);
    if (named != m_materialsByName.constEnd())
        return named.value();
    // A number names a material only when the database has one of that id.
    bool ok = false;
    const int id = trimmed.toInt(&ok, 10);
    return ok && isKnownMaterial(id) ? id : -1;
}

// Returns a new model that the caller owns, or null with the reason in m_refusal. Groups and
// switches added to the structure stay there even when the result is refused.
CAssembly* CWAProducerPrivate::makeModelFromXMLString(const QString& xml, ParamGroupList& structure, bool exportPass)
{
    // Both belong to a single build: a refusal left over would stop every board of this one, and
    // the labels are keyed by the addresses of the boards built last.
    m_refusal.clear();
    m_boardLabels.clear();
    QDomDocument document;
    QString message;
    if (!BoundedXmlReader::parse(xml.toUtf8(), document, message, kMaxResultBytes)) {
        m_refusal = QStringLiteral("the result %1").arg(message);
        qWarning().noquote() << "Failed to parse XML content: error:" << message;
        return nullptr;
    }
    // This looks at every depth, so an assembly inside another is counted too and makes the number
    // 2.
    const QDomNodeList assemblies = document.elementsByTagName("assembly");
    if (assemblies.size() != 1) {
        // Nested assemblies, hardware and other kinds are not built; a cabinet is one assembly.
        m_refusal = QStringLiteral("the result holds %1 \"assembly\" elements, where a cabinet is exactly one")
                        .arg(assemblies.size());
        qWarning() << "Failed to parse XML content: expected single assembly element, found:" << assemblies.size();
        return nullptr;
    }
    const QDomElement element = assemblies.at(0).toElement();
    auto assembly = std::make_unique<CAssembly>();
    placeFromElement(element, *assembly, partName(element, exportPass, "assembly"));
    // Counts direct children only: a cabinet whose boards all sit in doors and drawers gets no
    // "Cabinet" group.
    if (countAllChildrenTagWithName("board", element) > 0) {
        const QString cabinet = "Cabinet";
        ParamGroup* group = createStructureGroup(element, structure, &cabinet);
        insertInto(*assembly, buildInBoards(element, group, exportPass));
    }
    buildFronts<CDoor>(element, "door", structure, exportPass, *assembly);
    buildFronts<CDrawer>(element, "drawer", structure, exportPass, *assembly);
    // Checked once, after the whole walk. From the first refusal on buildBoard returns null, so
    // the model is incomplete by now and is freed with the unique_ptr.
    if (!m_refusal.isEmpty()) {
        qWarning().noquote() << "CWA: result refused:" << m_refusal;
        return nullptr;
    }
    return assembly.release();
}

template <class TFront>
void CWAProducerPrivate::buildFronts(const QDomElement& assembly, const QString& tag, ParamGroupList& structure,
                                     bool exportPass, CAssembly& target)
{
    for (const QDomElement& element : findAllChildrenTagWithName(tag, assembly)) {
        if (!isEnabled(element))
            continue;
        auto front = std::make_unique<TFront>();
        placeFromElement(element, *front, partName(element, exportPass, "noname"));
        // The group has to exist before the boards are built, since buildInBoards reads and adds
        // their switches in it. A disabled front has been skipped by now and gets no group.
        ParamGroup* group = createStructureGroup(element, structure, nullptr);
        const QList<CBoard*> boards = buildInBoards(element, group, exportPass);
        // A front left without boards, for instance because all of them are hidden, is not added
        // to the cabinet, but its group stays in the structure.
        if (boards.isEmpty())
            continue;
        insertInto(*front, boards);
        insertFront(target, front.release());
    }
}

template <class TEntity>
void CWAProducerPrivate::placeFromElement(const QDomElement& element, TEntity& entity, const QString& name)
{
    geometry::Vec3 dimensions;
    geometry::Vec3 coordinates;
    makeElementFromNode(element, dimensions, coordinates);
    entity.setDimensions(dimensions);
    entity.setCoordinates(coordinates);
    entity.setName(name.toStdString());
}

void CWAProducerPrivate::makeElementFromNode(const QDomElement& element, geometry::Vec3& dimensions,
                                             geometry::Vec3& coordinates)
{
    // Holds the rounded size of the latest element only. buildInBoards reads it right after
    // buildBoard, so no other element may be read between the two.
    m_roundedToZero.clear();
    // Height goes into x, width into y and depth into z: a side 720 high, 18 wide and 560 deep
    // becomes {720, 18, 560}. The coordinates follow the same order with bottom, left and front.
    dimensions = {getElementDimension(element, "height"), getElementDimension(element, "width"),
                  getElementDimension(element, "depth")};
    coordinates = {getElementLocation(element, "bottom"), getElementLocation(element, "left"),
                   getElementLocation(element, "front")};
    const char* const sizeNames[] = {"height", "width", "depth"};
    const char* const placeNames[] = {"bottom", "left", "front"};
    const double sizes[] = {dimensions.x, dimensions.y, dimensions.z};
    const double places[] = {coordinates.x, coordinates.y, coordinates.z};
    for (int axis = 0; axis < 3; ++axis) {
        refuseValue(element, sizeNames[axis], sizes[axis], true);
        refuseValue(element, placeNames[axis], places[axis], false);
    }
}

void CWAProducerPrivate::refuseValue(const QDomElement& element, const char* name, double value, bool isSize)
{
    // The first refusal stands; later values do not replace it.
    if (!m_refusal.isEmpty())
        return;
    m_refusal = valueProblem(element, QLatin1String(name), value, isSize);
}

QString CWAProducerPrivate::lengthText(double value)
{
    // The model computes in the wizard's units: millimetres, or inches in an imperial project.
    const bool metric = CWASettings::instance().useMetricUnits();
    // Imperial lengths read as fractions up to the largest length; beyond it they are written as
    // plain decimal numbers.
    if (metric || std::fabs(value) > kMaxLength)
        return QString::number(value, 'g', 12) + (metric ? QStringLiteral(" mm") : QStringLiteral("\""));
    return Utilities::FractionEntry::imperialText(value) + QStringLiteral("\"");
}

double CWAProducerPrivate::getElementDimension(const QDomElement& element, const QString& name)
{
    QDomElement dimension = element.firstChildElement("dim").firstChildElement(name);
    const QDomElement note = dimension.firstChildElement("message");
    if (!note.isNull()) {
        qDebug().noquote() << "Error message for user: " + note.text();
        // The text of an element includes that of its children, so a message left in place would
        // run into the number and make it unreadable.
        dimension.removeChild(note);
    }
    const double size = numberOf(element, name, dimension);
    // Lengths keep six decimals: a smaller size is a board of no size.
    const bool tooSmall = size != 0.0 && std::fabs(size) < EditLimits::kSmallestLength;
    // An exact 0 is returned as it is and not recorded, which lets buildInBoards tell it from a
    // size that was rounded away. A tiny negative size also becomes 0 and so is not refused as
    // negative. NaN passes through to refuseValue.
    if (!tooSmall)
        return size;
    if (m_roundedToZero.isEmpty())
        m_roundedToZero = QStringLiteral("%1 %2").arg(name, QuotedText::quoted(dimension.text().trimmed()));
    return 0.0;
}

double CWAProducerPrivate::getElementLocation(const QDomElement& element, const QString& name)
{
    // Positions are not rounded to 0 as sizes are; a tiny offset is kept.
    return numberOf(element, name, element.firstChildElement("loc").firstChildElement(name));
}

double CWAProducerPrivate::numberOf(const QDomElement& owner, const QString& name, const QDomElement& value)
{
    const QString text = value.text().trimmed();
    // A missing or empty element counts as 0. Text that is no number, such as "18 mm", refuses the
    // result and also gives 0, so that reading can go on.
    if (text.isEmpty())
        return 0.0;
    if (const std::optional<double> number = numberIn(text))
        return *number;
    if (m_refusal.isEmpty())
        m_refusal = QStringLiteral("%1: %2 %3 is not a number").arg(elementLabel(owner), name, QuotedText::quoted(text));
    return 0.0;
}

int CWAProducerPrivate::countAllChildrenTagWithName(const QString& tag, const QDomElement& element)
{
    return findAllChildrenTagWithName(tag, element).size();
}

QList<QDomElement> CWAProducerPrivate::findAllChildrenTagWithName(const QString& tag, const QDomElement& element)
{
    QList<QDomElement> found;
    // Visits direct children in document order, so the boards of a door are not taken for boards
    // of the cabinet.
    for (QDomElement child = element.firstChildElement(tag); !child.isNull(); child = child.nextSiblingElement(tag))
        found << child;
    return found;
}

ParamGroup* CWAProducerPrivate::createStructureGroup(const QDomElement& element, ParamGroupList& structure,
                                                     const QString* name)
{
    const QString groupName = name ? *name : element.attribute("name");
    ParamGroup& group = structure[groupName];
    // The switch for the whole group is added only while the group is empty, so neither a second
    // pass nor a second front of the same name adds it again.
    if (group.parameters().isEmpty())
        group.addParameter(groupName, QCoreApplication::translate(kTranslationContext, kShowingAllParamUIText),
                           QString(), true, "enable", kStructureParameterOrder);
    return &group;
}

QList<CBoard*> CWAProducerPrivate::buildInBoards(const QDomElement& element, ParamGroup* group, bool exportPass)
{
    QList<CBoard*> boards;
    for (const QDomElement& board : findAllChildrenTagWithName("board", element)) {
        const QString name = board.attribute("name");
        // The preview hides nothing. In an export pass a board without a switch is built like one
        // that is switched on.
        const Param* shown = exportPass ? group->findByName(name) : nullptr;
        // A hidden board is skipped before it is read, so a bad size in it cannot refuse the
        // result.
        if (shown && !shown->value().toBool())
            continue;
        CBoard* built = buildBoard(board, exportPass ? board.attribute("readable_name") : name);
        // Null means a refusal or a side of 0. The preview drops a board of size 0 and gives it no
        // switch, so an export that finds it still 0 drops it silently too. If it was 18 in the
        // preview and is 0 now, its switch exists and the export is refused.
        if (!built) {
            // A board shown in the preview, or one given a size too small to keep, must not
            // vanish from the cabinet unnoticed.
            if (exportPass && (shown || !m_roundedToZero.isEmpty()) && m_refusal.isEmpty())
                m_refusal = m_roundedToZero.isEmpty()
                    ? translated("%1 would have a size of 0; hide it to leave it out").arg(elementLabel(board))
                    : translated("%1: %2 gives a size of 0; hide it to leave it out")
                          .arg(elementLabel(board), m_roundedToZero);
            continue;
        }
        boards << built;
        // The switch is found by name but shown by readable_name; boards with the same name share
        // one. A missing sort_order counts as 100, an unreadable one as 0.
        if (!group->findByName(name))
            group->addParameter(name, board.attribute("readable_name"), QString(), true, "enable",
                                float(board.attribute("sort_order", "100").toDouble()));
    }
    return boards;
}

// True when there is no notch or it has been cut; false goes with a reason in m_refusal, and
// buildBoard then gives the board up.
bool CWAProducerPrivate::cutNotch(const QDomElement& element, CBoard& board)
{
    const QDomElement notch = element.firstChildElement("notch");
    if (notch.isNull())
        return true;
    // An extent that is left out reads as 0. That does no harm across the board's thickness, where
    // it is ignored, but in the board's plane it makes the cut fail.
    const geometry::Vec3 extents{numberOf(element, "notch height", notch.firstChildElement("height")),
                                 numberOf(element, "notch width", notch.firstChildElement("width")),
                                 numberOf(element, "notch depth", notch.firstChildElement("depth"))};
    // buildBoard comes here only without a refusal, so one found now comes from the notch's own
    // numbers.
    if (!m_refusal.isEmpty())
        return false;
    if (BoardNotch::cut(board, extents)) {
        // The cut list gives the blank; the shop reads there what is cut out of it.
        board.setBoardNotes(notchNote(board, extents).toStdString());
        return true;
    }
    m_refusal = translated("the notch of %1 does not fit inside it").arg(elementLabel(element));
    return false;
}

QString CWAProducerPrivate::notchNote(const CBoard& board, const geometry::Vec3& extents)
{
    const BoardPlaneAxes plane = BoardPlaneAxes::of(board.getBoardThicknessDirection());
    // The corner named up or down first, then front or left: "lower front", "front left".
    const int order[] = {0, 2, 1};
    // Only the two axes of the board's plane give a word: with the thickness along the depth, the
    // height and the width remain and the corner reads "lower left".
    QStringList corner;
    for (int axis : order)
        if (axis == plane.x || axis == plane.y)
            corner << translated(kNotchCorners[axis]);
    return translated("Notched %1 %2 x %3 %4 at the %5 corner")
        .arg(lengthText(BoardPlaneAxes::at(extents, plane.x)), translated(kNotchExtents[plane.x]),
             lengthText(BoardPlaneAxes::at(extents, plane.y)), translated(kNotchExtents[plane.y]), corner.join(' '));
}

int CWAProducerPrivate::boardMaterial(const QDomElement& board, double thickness)
{
    const QDomElement material = board.firstChildElement("material");
    if (material.isNull())
        return defaultMaterialFor(thickness);
    const int resolved = resolveMaterialTextureId(material.text());
    // A negative result covers unknown text as well as a kind the database has no material of.
    // Either one is logged and replaced by the default for the thickness; it does not refuse the
    // result.
    if (resolved >= 0)
        return resolved;
    qWarning() << "CWA: Unknown board material value, using default:" << material.text() << "board:"
               << board.attribute("name");
    return defaultMaterialFor(thickness);
}

// Returns a board the caller must take over, or null when the result is refused or a side is 0.
CBoard* CWAProducerPrivate::buildBoard(const QDomElement& element, const QString& name)
{
    geometry::Vec3 dimensions;
    geometry::Vec3 coordinates;
    makeElementFromNode(element, dimensions, coordinates);
    if (!m_refusal.isEmpty() || hasZeroSide(dimensions))
        return nullptr;
    auto board = std::make_unique<CBoard>();
    const eDimensionNames thickness = axisOf(textOf(element, "orientation"), kOrientations);
    if (thickness != eNoDimension)
        board->setBoardThicknessDirection(thickness);
    const eDimensionNames grain = axisOf(textOf(element, "grain"), kGrains);
    if (grain != eNoDimension)
        board->setBoardGrainDirection(grain);
    const double sides[] = {dimensions.x, dimensions.y, dimensions.z};
    // Read back after the orientation is set, because it picks the side that counts as thickness.
    // With orientation "v" and sides 720, 18 and 560, the width of 18 goes to the choice of
    // material. Without a usable direction the height is taken.
    const int across = board->getBoardThicknessDirection();
    board->setTextureId(boardMaterial(element, across >= 0 && across < 3 ? sides[across] : dimensions.x));
    board->setAABB(coordinates, dimensions, eNoDimension, 0.0, nullptr, nullptr);
    board->setName(name.toStdString());
    // Needs the thickness direction and the box set above, since the notch is measured against the
    // board's extents in its plane.
    if (!cutNotch(element, *board))
        return nullptr;
    // Done last, so that no label is left for a board given up on the way.
    m_boardLabels.insert(board.get(), elementLabel(element));
    return board.release();
}

} // namespace CabinetBuilder::Private
